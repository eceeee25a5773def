<Shader look="Blur" _MainTex="" _Distance="0.004"/>
