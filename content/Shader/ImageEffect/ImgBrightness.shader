<Shader look="ColorAdjust" _Brightness="1" _Saturation="1" _Contrast="1"/>
