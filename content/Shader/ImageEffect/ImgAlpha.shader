<Shader look="EdgeFade" _AlphaLX="0" _AlphaRX="1" _AlphaTY="1" _AlphaBY="0" _AlphaPower="1"/>
