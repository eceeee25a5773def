<Shader look="Dark" blend="Fade" _MainTex="" _Color="#fff" _MainColor="#fff" _Specular="#000" _FireTex="" _FireTexST="1 1 0 0" _SpeedVector="0 0 0 0" _Outline="0" _OutlineColor="#000"/>
