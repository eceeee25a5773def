<Shader look="ColorAdjust" _MainTex="" _Color="#fff" _Brightness="1" _Saturation="0" _Contrast="1"/>
