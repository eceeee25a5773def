<Shader look="Toon" blend="Opaque" _MainTex="" _Color="#fff" _SColor="#8c8ca6" _HColor="#fff" _RampThreshold="0.5" _RampSmooth="0.08" _Outline="0.018" _OutlineColor="#1a1418" _Stencil="0"/>
