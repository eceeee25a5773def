<Shader look="Sweep" _MainTex="" _Color="#fff" _ShowHeight="0"/>
