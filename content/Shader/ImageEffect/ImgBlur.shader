<Shader look="Blur" _Distance="0.01"/>
