<Shader look="Ripple" _distanceFactor="60" _timeFactor="-30" _totalFactor="1" _waveWidth="40" _curWaveDis="0"
        _startPos="0.5 0.5"/>
