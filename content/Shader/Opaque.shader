<Shader blend="Opaque" _MainTex="" _Color="#fff"/>
