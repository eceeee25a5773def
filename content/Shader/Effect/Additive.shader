<Shader blend="Additive" _MainTex="" _TintColor="#fff" _OffsetX="0" _OffsetY="0"/>
