<Shader look="Masked" _MainTex="" _MaskTex="" _Color="#fff"/>
