#pragma once

// The board's main window: the current layer in 3D with the avatar on its tile, and over it the top bar, the stage and
// layer, the team's heads with HP and MP, the chapter's stars, the skill items held, the layer's special effect, the
// buttons that look at the other layers, and giving up. The board's logic opens it when a run starts or resumes and
// after every fight, and drives it through its events while it is shown.
//
// By topic: OracleMainUI.cpp the opening, the layers, the HUD and the events; OracleMainUIMoves.cpp the avatar's walk
// and what each kind of tile does on arrival; OracleMainUIEffects.cpp the HUD's animations, the results of skill items
// and the effects around the avatar.

#include "base/Dict.h"
#include "base/Guid.h"
#include "base/Task.h"
#include "modes/oracle/api/Windows.h"
#include "records/oracle/Enums.h"
#include "ui/windows/View.h"

namespace game {
class Camera;
class Light;
class SoundAudio;
class UIBind3D;
class UIEffect;
} // namespace game

namespace game::stage {
class RoleSimple;
}
namespace game::hero_widgets {
class IHeroHeadCard;
}

namespace game::oracle {

class BaseScene;
class FightDataTemp;
class GoddessUI;
class GridPosData;
class OracleGrid3D;
class OracleGridItemUI;
class OracleHeroHeadItem;
class OracleLayer3D;
class OracleSkillItem;
class OracleStarItem;
class UseItemSkillResult;
struct oracle_ITEM;
struct Oracle_item_effect;

class OracleMainUI final : public View {
public:
    static void Describe(Class<OracleMainUI>& c);
    static constexpr const char* RefreshHead = OracleRefreshHeadEvent;

    Ref<Node> roleSimpleHeadRoot() const;

    // Opening, layers, HUD and events.
    Task<> Init();
    void LoadPlayer();
    Ref<OracleLayer3D> LoadLayer(const Ref<BaseScene>& oracleMap, Vector3 localPos);
    Vector3 GetMainLayerPos(int layer) const;
    Vector3 GetMysticalLayerPos(int mainLayer, int layer) const;
    Ref<OracleLayer3D> GetMainLayer(int layer);
    Ref<OracleLayer3D> GetMysticalLayer(int mainLayer, int layer);
    void EnterLayer(int layer);
    void EnterLayer(const Ref<GridPosData>& pos);
    void ShowLayer(int layer);
    void OnClickShowPreLayerBtn();
    void OnClickShowNextLayerBtn();
    void RefreshSwitchLayerBtnState(const Ref<BaseScene>& scene);
    void RefreshSpecialEffect(const Ref<BaseScene>& scene);
    void OnClickOpenSpecialEffectTipBtn();
    void OnClickCloseSpecialEffectTipBtn();
    void RefreshLastGridFireSpecialEffectState();
    void InitUI();
    void InitHeroHead();
    void InitStar();
    void RefreshSkillItem();
    Task<> ClickHero(Ref<hero_widgets::IHeroHeadCard> headCard);
    void OnEvent(const std::string& sevent, const Value& obj) override;
    void Return();
    Task<> OnClickGiveUpBtn();
    void StartGoddess();

    // The walk and the tiles.
    Task<bool> PlayerMoveNext(int pos, bool isEnd);
    Task<bool> PlayerMoveToMonster(Ref<OracleGrid3D> grid);
    Task<bool> PlayerContinueMoveToMonster(Ref<OracleGrid3D> grid);
    Task<bool> PlayerMoveToMysticalPerson(Ref<OracleGrid3D> grid);
    Task<bool> PlayerMoveToBox(Ref<OracleGrid3D> grid);
    Task<bool> PlayerMoveToItem(Ref<OracleGrid3D> grid);
    Task<bool> PlayerMoveToTreasureDoor(Ref<OracleGrid3D> grid);
    Task<bool> PlayerMoveToRedTreasureDoor(Ref<OracleGrid3D> grid);
    Task<> MysticalLeave(bool isCurseLeave, OracleEnum::MysticalPersonType type);
    Task<> MysticalLeaveTemporarily();
    Task<float> PlayerMove(Vector3 toPos, bool isStop);
    Task<> PlayerMoveAsyn(Vector3 toPos, bool isStop);
    Task<> PlayerMoveToOffsetPoint(Vector3 toPos, float offsetDis);
    void LookAt(Vector3 from, Vector3 to);
    Task<bool> FoundEnemy();
    /// Walks up to the enemy on `grid`, shows that it was found and keeps where the avatar stood. False when the
    /// window closed on the way.
    Task<bool> FaceEnemy(Ref<OracleGrid3D> grid);
    /// Walks onto `grid`, stops there and opens the tiles around it.
    Task<> StepOntoGrid(Ref<OracleGrid3D> grid);
    void ShowPlayerMoveBlock(bool show);

    // Animations, item results and effects.
    void PlayAllHerosHpChangeAni();
    void PlayReplyAllHerosHpAni();
    void PlayReplyHeroHpAni(Guid heroGuid);
    void OpenReplyHeroHpUI(const Ref<Oracle_item_effect>& item);
    void CloseReplyHeroHpUI();
    Task<> PlayFlyStarAni(int pos);
    Task<bool> UseSkillItemSuccess(Ref<Oracle_item_effect> oracleItem, Ref<UseItemSkillResult> result, Guid heroId);
    Task<> PlaySkillItemAni(int pos, Dict<int, int> addSkillItems);
    Task<> ShowMysticalPersonCacodemonStatus();
    void ShowPlayerFloatTip(const std::string& content);
    Ref<UIEffect> CreatePlayerHead3DEffect(int id);
    Ref<UIEffect> CreatePlayerHeadUIEffect(int id);
    Ref<UIEffect> CreatePlayerBottomEffect(int id);

    float playerAdjustAngle = 0;
    float playerRunSpeed = 3.5f;
    float playerDisMonster = 0.7f;
    float playerDisBox = 1.0f;
    float itemCreateAnimTime = 0.4f;
    float starMoveTime = 0.5f;
    float skillItemFlyTime = 0.5f;
    Ref<Node> topMoneyUIRoot;
    Ref<Node> layerRoot;
    Ref<Node> mainLayerPos;
    Ref<Node> mysticalLayerPos;
    Ref<Node> playerRoot;
    Ref<Node> showPreLayerBtn;
    Ref<Node> showNextLayerBtn;
    List<Ref<Node>> heroHeadRoot;
    Ref<Node> itemSkillRoot;
    Ref<Label> stageName;
    Ref<Label> layerName;
    Ref<Node> starRoot;
    List<Ref<Node>> oracleGridUIRoot;
    Ref<Node> mysticalPersonCacodemonStatus;
    Ref<Node> replyHeroUI;
    Ref<Node> specialEffectObj;
    Ref<Image> specialEffectImg;
    Ref<Node> specialEffectTip;
    Ref<Label> specialEffectName;
    Ref<Label> specialEffectDesc;
    Ref<Node> playerMoveBlock;
    Ref<UIBind3D> playerHeadRoot;
    Ref<Camera> camera3D;
    Ref<Light> sceneLight;
    Ref<Node> guideObj;
    Ref<Node> playerFloatTipRoot;
    Ref<Node> playerHeadUIEffectRoot;
    Ref<Node> playerHead3DEffectRoot;
    Ref<Node> playerBottomEffectRoot;
    Ref<SoundAudio> foundEnemyAudio;
    int curLayer = 0;
    int showLayer = 0;
    Ref<BaseScene> curLayerData;
    Ref<OracleLayer3D> curLayer3D;
    Dict<int, Ref<OracleLayer3D>> oracleLayerDic;
    Ref<stage::RoleSimple> roleSimple;
    Ref<Node> m_roleSimpleHeadRoot;
    Dict<Guid, Ref<OracleHeroHeadItem>> allHeroHeads;
    List<Ref<OracleStarItem>> oracleStarItems;
    Dict<int, Ref<OracleSkillItem>> oracleSkillItems;
    Dict<int, Ref<OracleGridItemUI>> oracleGridItemUIDic;
    Ref<OracleMainWindowData> oracleMainWindowData;
    Ref<oracle_ITEM> oracleItem;

private:
    void CreateImp() override;
    void CreateImp(const Value& val) override;
    void DestroyImp() override;
    void Show() override;
    void UpdateView(const FrameTimer& ft) override;

    void Subscribe();
    /// Starts the goddess with her free or her paid talks; the free offer leads into the paid one.
    void NewGoddess(bool free);
    Ref<FightDataTemp> Run() const;

    bool subscribed = false;
    /// The goddess's scene while it runs; the logic holds it only weakly.
    Ref<GoddessUI> goddess;
};

} // namespace game::oracle
