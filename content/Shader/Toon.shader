<Shader look="Toon" blend="Opaque" _MainTex="" _Color="#fff" _SColor="#8c8ca6" _HColor="#fff" _RampThreshold="0.5" _RampSmooth="0.08" _Stencil="0"/>
