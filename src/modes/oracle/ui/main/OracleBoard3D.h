#pragma once

// The board in 3D: one layer of nine tiles joined by bridges, each tile with the ground, the content its kind and state
// call for, and its effects; and the overlay over each tile that takes its taps, marks the boss and floats texts.

#include "base/Callback.h"
#include "base/Dict.h"
#include "base/Task.h"
#include "engine/math/Color.h"
#include "modes/oracle/rules/Kinds.h"
#include "records/oracle/Enums.h"
#include "ui/core/UIItemWidget.h"

#include <optional>

namespace game {
class Camera;
class Label;
class Renderer;
class SoundAudio;
class UIBind3D;
class UIEffect;
} // namespace game

namespace game::stage {
class RoleSimple;
}

namespace game::oracle {

class BaseScene;
class OracleGrid3D;
class OracleMapGrid;

/// Shows a text over the avatar or a tile for two seconds, then removes itself.
class OracleFloatTip final : public UIItemWidget {
public:
    static void Describe(Class<OracleFloatTip>& c);

    void ShowFloatTip(std::string content);

    Ref<Label> floatTxt;

private:
    Task<> Run(std::string content);
};

class OracleGridItemUI final : public UIItemWidget {
public:
    static void Describe(Class<OracleGridItemUI>& c);

    const Ref<Node>& StarRoot() const { return starRoot; }
    const Ref<Node>& SkillItemRoot() const { return skillItemRoot; }
    void Init(const Ref<Camera>& camera);
    void OnClickBtn();
    void Clear();
    void SetModelTrans(const Ref<Node>& trans);
    void ShowBossAllow(bool show);
    void ShowFloatTip(const std::string& text);

    Ref<Node> starRoot;
    Ref<Node> skillItemRoot;
    Ref<UIBind3D> modelHeadRoot;
    Ref<Node> bossAllow;
    Ref<Node> floatTipRoot;
    Action<> onClick;

private:
    /// Where the head anchor rests while it follows no model: on the tile, as the layout places it.
    std::optional<Vector3> headHome;
};

class OracleLayer3D final : public UIItemWidget {
public:
    static void Describe(Class<OracleLayer3D>& c);

    void Init(const Ref<BaseScene>& sceneData);
    void InitGrid(const std::string& grid_path);
    void InitBridge(const std::string& bridgePath);
    void RefreshGridOpenState();
    void MoveToGrid(int pos);
    bool TryGetOracleGrid3D(int pos, Ref<OracleGrid3D>& grid) const;
    void RefreshAllGrids();
    void BindAllUIGrids(const Dict<int, Ref<OracleGridItemUI>>& uiGrids);

    List<Ref<Node>> oracleGridRoots;
    Ref<Node> playerRoot;
    Ref<Node> qiaoRoot;
    Ref<BaseScene> sceneData;
    Dict<int, Ref<OracleGrid3D>> oracleGridDic;
    Dict<std::string, Ref<Node>> qiaoDic;
};

class OracleGrid3D final : public UIItemWidget {
public:
    static void Describe(Class<OracleGrid3D>& c);
    using PlaySkillItemAni = std::function<Task<>(int pos, Dict<int, int> items)>;

    Vector3 gridPosition() const;
    /// Read afresh from the run each time.
    Ref<OracleMapGrid> gridData() const;

    void Init(int layer, int pos, const std::string& gridResourcePath, OracleEnum::SpecialEffectType specialEffectType,
              Action<int> moveFunc);
    void InitGridType();
    void RefreshFireSpecialEffect();
    void RefreshGridOpenState();
    void ShowDiKuai(bool show);
    void LoadTreasureDoor(int id);
    void LoadMonster(const Ref<OracleMapGrid>& tile);
    void LoadBox(const std::string& modelName);
    void LoadItem(const std::string& effectName);
    void LoadMysticalPerson();
    void DestoryMonster();
    void DestroyBox();
    void DestoryItem();
    void ShowStar(bool show);
    Task<> OpenBox(PlaySkillItemAni playSkillItemAni);
    void UpBox();
    Ref<UIEffect> CreateGridEffect(int id);
    void ShowEnterTreasureDoorEffect(bool show);
    Task<> PlayMonsterDead();
    void PlayMonsterLightningEffect();
    void BindUIGrid(const Ref<OracleGridItemUI>& ui);
    void RayCastClick();

    Color dikuaiGrayColor{0.6901961f, 0.7647059f, 0.9843137f, 1};
    Ref<Node> dikuaiRoot;
    Ref<Node> rootTrans;
    Ref<Node> monsterRoot;
    Ref<Node> boxRoot;
    Ref<Node> treasureDoorRoot;
    Ref<Node> itemRoot;
    Ref<Node> mysticalPersonRoot;
    Ref<Node> starRoot;
    Ref<SoundAudio> openBoxAudio;
    int layer = 0;
    int pos = 0;
    OracleEnum::SpecialEffectType specialEffectType = OracleEnum::SpecialEffectType::None;
    Ref<Renderer> dikuaiRenderer;
    Action<int> moveFunc;
    Ref<stage::RoleSimple> roleSimple;
    Ref<Node> boxObj;
    Ref<Node> treasureDoorObj;
    Ref<OracleGridItemUI> uiGrid;
    Ref<UIEffect> fireEffect;
    Ref<UIEffect> enterTreasureDoorEffect;

private:
    void OnUpdate() override;
    bool AvatarStandsHere() const;
};

} // namespace game::oracle
