<Shader look="ColorCull" _MainColor="#0000"/>
