<Shader _MainTex="" _Color="#fff"/>
