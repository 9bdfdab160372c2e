/*
 * Sets up the merge board: Build creates the MergeManager first and then the nodes around it,
 * handing their components over through the manager's BoardView and publishing the parts other
 * features need in the context. Build passes the catalogue to the manager, so ReadContent has to
 * fill it beforehand. Finish runs later still, as it looks up the tutorial that is built after the
 * board. RegisterActions ties named actions to manager methods and states the ranges of their
 * numbers.
 */
#include <string>

#include "board/BoardFeature.h"

#include "board/BoardCursor.h"
#include "board/BoardKeys.h"

#include "board/BoardSettings.h"
#include "board/CenterToObject.h"
#include "board/MergeManager.h"
#include "board/MergeSlides.h"
#include "board/NextGoalLine.h"
#include "board/Popoff.h"
#include "board/Pulsar.h"
#include "board/SmithyCatalogue.h"
#include "board/TreatDisplay.h"
#include "board/UnlockCelebration.h"
#include "foundation/Analytics.h"
#include "foundation/CurrencyController.h"
#include "foundation/Layout.h"
#include "foundation/StatTracker.h"
#include "foundation/Store.h"
#include "foundation/TrustedTimeMark.h"
#include "platform/ActionRegistry.h"
#include "platform/Animator.h"
#include "platform/BuildContext.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Content.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Outline.h"
#include "platform/ParticleEmitter.h"
#include "platform/ProgressBar.h"
#include "platform/Scene.h"
#include "shell/ItemPairSource.h"
#include "shell/SimpleTutorial.h"

namespace yr {

namespace {

// Layers from back to front. The board's children fit in between 0 and 5: items 1, badges 2, slide
// ghosts 3, the keyboard ring 4.
constexpr float kBackgroundZ = -10.0f;
constexpr float kBoardZ = 0.0f;
constexpr float kEffectsZ = 5.0f;
constexpr float kPopoffsZ = 10.0f;
constexpr float kAbovePopoffsZ = 12.0f;  // the goal row: a rising number passes under it
constexpr float kOverlayZ = 90.0f;       // below the screens, above the main screen
constexpr float kItemFill = 0.8f;        // item picture size within its slot, before the 1.25 scale
// Share of the slot's width a badge takes; three in a row need 0.78 and so fit side by side.
constexpr float kBadgeFill = 0.26f;

// The camera the scene has, or the default mapping when it has none.
const Camera& MainCameraOf(Scene& scene) {
    // Static, so that the returned reference stays valid after the call.
    static const Camera kDefault;
    const Camera* camera = scene.MainCamera();
    return camera ? *camera : kDefault;
}

// Position and size are in the parent's units: world units under the board, canvas pixels for the
// nodes outside it. Callers that need the Image fetch it from the returned node.
Node* MakeImageNode(Scene& scene, const std::string& name, Node* parent, Vec2 at, Vec2 size,
                    const std::string& sprite, bool active = true) {
    Node* node = scene.CreateNode(name, parent);
    node->position = at;
    node->size = size;
    node->AddComponent<Image>()->sprite = sprite;
    node->SetActive(active);
    return node;
}

// One slot: the tile that takes the pointer, the item holder with the item's material, the
// next-spawn marker, the drag glow, the appendix badge and three rune badges.
CenterToObject* MakeSlot(Scene& scene, MergeManager& manager, Node* board, int index, Vec2 at,
                         float size, const BoardSettings& settings) {
    Node* node = scene.CreateNode("Slot" + std::to_string(index), board);
    node->position = at;
    node->size = {size, size};
    node->raycastTarget = true;
    node->AddComponent<Image>()->sprite = "slot_tile";
    auto* slot = node->AddComponent<CenterToObject>(manager);
    slot->scaleInLerp = settings.scaleInCurve;
    slot->scaleMult = settings.slotScale;
    slot->targetScale = {settings.slotScale, settings.slotScale};

    slot->highlight = MakeImageNode(scene, "NextSpawn", node, {}, {size, size}, "slot_next", false);
    slot->highlightBack = MakeImageNode(scene, "Glow", node, {}, {size, size}, "slot_glow", false);
    slot->highlightOutline = slot->highlightBack->AddComponent<Outline>();

    Node* holder = scene.CreateNode("Item", node);
    // With a slot scale of 1.25 the picture ends up as wide as the slot: 0.8 × 1.25 = 1.
    holder->size = {size * kItemFill, size * kItemFill};
    holder->scale = slot->targetScale;
    holder->z = 1.0f;
    slot->mainObj = holder;
    slot->itemRenderer = holder->AddComponent<Image>();
    slot->itemRenderer->SetFloat("_Blink", 0.0f);
    slot->itemRenderer->SetFloat("_Active", 0.0f);
    slot->animator = holder->AddComponent<Animator>();

    float badge = size * kBadgeFill;
    // Puts a badge's centre where its outer side meets the slot's: a slot of 100 has badges of 26
    // and an edge of 50 - 13 = 37.
    float edge = size / 2 - badge / 2;
    slot->appendixNotification = MakeImageNode(scene, "Appendix", node, {edge, edge},
                                               {badge, badge}, "badge_appendix", false);
    slot->appendixNotification->z = 2.0f;
    // The runes start in the corner diagonally opposite the appendix badge and run along that
    // side. In a slot of 100 their centres lie at -37, -11 and 15.
    for (int r = 0; r < CenterToObject::kRunePositions; ++r) {
        Node* rune = MakeImageNode(scene, "Rune" + std::to_string(r), node,
                                   {-edge + r * badge, -edge}, {badge, badge}, "", false);
        rune->z = 2.0f;
        slot->treatDisplays[r] = rune->AddComponent<TreatDisplay>();
    }
    return slot;
}

// Canvas pixels of slot i: a grid of columns × rows centred on the board's centre.
Vec2 SlotCanvasPosition(const BoardSettings& s, int i) {
    // Slots are numbered row by row, the order BoardCursor assumes when it steps by columns, so
    // both have to change together. With 4 columns, slot 5 is column 1 of row 1, half a pitch left
    // of the centre: 1 - 1.5 = -0.5.
    int column = i % s.columns;
    int row = i / s.columns;
    return {layout::kBoardCenter.x + (column - (s.columns - 1) / 2.0f) * layout::kSlotPitch,
            layout::kBoardCenter.y + (row - (s.rows - 1) / 2.0f) * layout::kSlotPitch};
}

void BuildSlots(Scene& scene, MergeManager* manager, const BoardSettings& settings,
                const Camera& camera) {
    BoardView& view = manager->View();
    Node* board = scene.CreateNode("Board");
    // The board lives in world space while the layout is in canvas pixels, so positions and the
    // slot size both have to be converted through the camera.
    board->space = Space::World;
    board->z = kBoardZ;
    Vec2 boardWorld = camera.CanvasToWorld(layout::kBoardCenter);
    board->position = boardWorld;
    float slotSize = layout::kSlotSize / camera.pixelsPerUnit;
    for (int i = 0; i < settings.slotCount; ++i) {
        // Slot nodes are children of the board, so its own world position is taken off below;
        // without that the board's offset would count twice.
        Vec2 world = camera.CanvasToWorld(SlotCanvasPosition(settings, i));
        // Pushed in index order, so that a place in view.slots matches the number used for the
        // position and the node's name.
        view.slots.push_back(
            MakeSlot(scene, *manager, board, i, world - boardWorld, slotSize, settings));
    }
    // The ring has the slots' parent, since BoardCursor copies a slot's position to it
    // unconverted. It stays hidden until the first key.
    Node* ring = scene.CreateNode("KeyboardCursor", board);
    ring->size = {slotSize * 1.04f, slotSize * 1.04f};
    ring->z = kEffectsZ - 1.0f;
    ring->SetActive(false);
    auto* cursor = board->AddComponent<BoardCursor>();
    cursor->board = manager;
    cursor->ring = ring;
    cursor->ringOutline = ring->AddComponent<Outline>();
    cursor->ringOutline->visible = true;
    cursor->ringOutline->width = 3.0f;
    // Up and Down move by this many slots, so it has to match the grid built above rather than the
    // default of 4.
    cursor->columns = settings.columns;
    auto* slides = board->AddComponent<MergeSlides>();
    // A fixed set of eight hidden pictures for MergeSlides. Their size and scale repeat those of a
    // slot's item holder, so a ghost looks as large as the item it stands for.
    for (int i = 0; i < 8; ++i) {
        Node* ghost = MakeImageNode(scene, "SlideGhost" + std::to_string(i), board, {},
                                    {slotSize * kItemFill, slotSize * kItemFill}, "", false);
        ghost->scale = {settings.slotScale, settings.slotScale};
        ghost->z = 3.0f;
        slides->ghosts.push_back(ghost->GetComponent<Image>());
    }
    view.slides = slides;
    Node* merge = scene.CreateNode("MergeEffect", board);
    merge->z = kEffectsZ;
    view.mergeEffect = merge->AddComponent<ParticleEmitter>();
    // The flash is an active node made invisible by the alpha of 0 set below; its 0.5 is in world
    // units, like the other sizes under the board.
    Node* gem = MakeImageNode(scene, "GemFlash", board, {}, {0.5f, 0.5f}, "icon_gem");
    gem->z = kEffectsZ;
    view.gemSprite = gem->GetComponent<Image>();
    view.gemSprite->color = Color::White().WithAlpha(0.0f);
    view.gemEffect = gem->AddComponent<ParticleEmitter>();
    view.gemEffect->color = Color::FromHex(0x7FD8FF);
}

void BuildBackground(Scene& scene, MergeManager* manager) {
    Node* back = MakeImageNode(scene, "SmithyBackground", nullptr,
                               {layout::kCanvasWidth / 2, layout::kCanvasHeight / 2},
                               {layout::kCanvasWidth, layout::kCanvasHeight}, "");
    back->z = kBackgroundZ;
    manager->View().backgroundImage = back->GetComponent<Image>();
    // "Hide background" hides the smithy's wall picture itself.
    manager->View().backgroundObject = back;
}

// Builds the income label, spawn bar and goal row. The goal line is returned because Build
// publishes it in the context, while the rest is reached through the view.
NextGoalLine* BuildTopBarParts(Scene& scene, MergeManager* manager) {
    BoardView& view = manager->View();
    Node* income = scene.CreateNode("IncomeLabel");
    income->position = layout::kIncomeLabel;
    income->size = layout::kIncomeLabelSize;
    income->z = kEffectsZ;
    auto* incomeText = income->AddComponent<Label>();
    incomeText->fontSize = 26.0f;
    view.incomeDisplay = income->AddComponent<Pulsar>();
    view.incomeDisplay->displayText = incomeText;
    income->SetActive(false);

    Node* bar = scene.CreateNode("SpawnBar");
    bar->position = layout::kSpawnBar;
    bar->size = layout::kSpawnBarSize;
    bar->z = kEffectsZ;
    view.countdownSlider = bar->AddComponent<ProgressBar>();

    // The next goal, in a row of its own under the top bar, on a dark band that reads on any
    // wall.
    Node* goal = scene.CreateNode("NextGoal");
    goal->position = layout::kGoalRow;
    goal->z = kAbovePopoffsZ;
    Node* band = scene.CreateNode("NextGoalBand", goal);
    band->size = layout::kGoalRowSize;
    auto* bandImage = band->AddComponent<Image>();
    bandImage->color = Color::Black().WithAlpha(0.45f);
    bandImage->cornerRadius = 12.0f;
    Node* goalText = scene.CreateNode("NextGoalLabel", band);
    // Leaves the text 8 pixels free at the sides and 1 above and below within the band.
    goalText->size = layout::kGoalRowSize - Vec2{16.0f, 2.0f};
    auto* line = goal->AddComponent<NextGoalLine>(*manager);
    line->text = goalText->AddComponent<Label>();
    line->text->fontSize = 14.0f;
    // NextGoalLine sits on the parent and gets the band as the part to show, so hiding the band
    // doesn't switch off the node that carries the component.
    line->shown = band;

    // Shown by the upgrade screen's epic tab; kept here so the texts have a home from the start.
    Node* info = scene.CreateNode("BoardInfo");
    info->SetActive(false);
    Node* global = scene.CreateNode("GlobalMultiplierLabel", info);
    global->size = {400.0f, 30.0f};
    view.globalMod = global->AddComponent<Label>();
    Node* offline = scene.CreateNode("OfflineTimeLabel", info);
    offline->size = {400.0f, 30.0f};
    view.offlineTime = offline->AddComponent<Label>();
    return line;
}

UnlockCelebration* BuildOverlayAndDisplay(Scene& scene, MergeManager* manager) {
    BoardView& view = manager->View();
    // Darkens the screen while the smithy changes, and blocks the board meanwhile.
    Node* overlay = MakeImageNode(scene, "SmithyOverlay", nullptr,
                                  {layout::kCanvasWidth / 2, layout::kCanvasHeight / 2},
                                  {layout::kCanvasWidth, layout::kCanvasHeight}, "", false);
    overlay->z = kOverlayZ;
    overlay->raycastTarget = true;
    view.overlay = overlay->GetComponent<Image>();
    // Starts inactive and fully clear; a fade has to activate the node as well as raise the alpha.
    view.overlay->color = Color::Black().WithAlpha(0.0f);

    // The banner and sparks of a newly bought smithy, just under the fade.
    Node* party = scene.CreateNode("UnlockCelebration");
    party->position = {layout::kCanvasWidth / 2, layout::kCanvasHeight / 2};
    party->z = kOverlayZ - 1.0f;
    party->size = {40.0f, 40.0f};
    // The component sits on the active party node; the banner below it starts inactive and is
    // handed over for it to show.
    auto* celebration = party->AddComponent<UnlockCelebration>(*manager);
    celebration->sparks = party->AddComponent<ParticleEmitter>();
    celebration->sparks->speed = 320.0f;
    celebration->sparks->lifetime = 0.9f;
    Node* banner = MakeImageNode(scene, "UnlockBanner", party, {}, {460.0f, 96.0f}, "panel", false);
    Node* bannerText = scene.CreateNode("UnlockBannerText", banner);
    bannerText->size = {430.0f, 80.0f};
    celebration->banner = banner;
    celebration->bannerText = bannerText->AddComponent<Label>();
    celebration->bannerText->fontSize = 34.0f;
    celebration->bannerText->bold = true;

    // The tile that shows one item on the upgrade screen and in the slot menu.
    Node* display = scene.CreateNode("DisplaySlot");
    display->SetActive(false);
    Node* holder = scene.CreateNode("Item", display);
    // Reuses the slot component, but goes to view.displayObj and not into view.slots, so the grid
    // doesn't include it. It gets none of the markers, badges or animator that MakeSlot adds, so
    // code that runs for a display tile can't count on them.
    auto* slot = display->AddComponent<CenterToObject>(*manager);
    slot->mainObj = holder;
    slot->itemRenderer = holder->AddComponent<Image>();
    slot->SetAsDisplay();
    view.displayObj = slot;
    return celebration;
}

}  // namespace

void BoardFeature::Build(BuildContext& context) {
    Scene& scene = context.GetScene();
    const Content& content = context.GetContent();
    const SmithyCatalogue& catalogue = catalogue_;
    BoardSettings settings = BoardSettings::FromContent(content);

    Node* node = scene.CreateNode("MergeManager");
    // These five have to be in the context by now, as their Get results are used unchecked.
    BoardServices services{context.Get<Store>(), context.Get<CurrencyController>(),
                           context.Get<StatTracker>(), context.Get<Analytics>(),
                           context.Get<TrustedTimeMark>()};
    // The manager comes before the nodes, because the builders below write into its view and the
    // slots are given the manager itself.
    auto* manager = node->AddComponent<MergeManager>(services, catalogue, settings.maxSpawnTime,
                                                     settings.spawnTime);

    BuildBackground(scene, manager);
    BuildSlots(scene, manager, settings, MainCameraOf(scene));
    // The features after the board hand the goal line the goals they offer.
    context.Provide(BuildTopBarParts(scene, manager));
    Node* popoffs = scene.CreateNode("Popoffs");
    popoffs->z = kPopoffsZ;
    BoardView& view = manager->View();
    view.popoffParent = popoffs;
    CurrencyController* currency = &context.Get<CurrencyController>();
    // The lambda outlives this call, so it holds on to the scene and the currency controller
    // themselves and to no local value of Build; both have to exist as long as popoffs are
    // created.
    view.popoffTemplate = [&scene, currency](Node* parent, int slot) {
        return Popoff::Create(scene, parent, "Popoff" + std::to_string(slot), *currency);
    };
    context.Provide(BuildOverlayAndDisplay(scene, manager));
    context.Provide(manager);
    context.Provide<ItemPairSource>(manager);
    // Hands out the address of a member, so this feature has to outlive whoever took it.
    context.Provide(&catalogue_);
}

// The shell's tutorial is built after the board.
void BoardFeature::Finish(BuildContext& context) {
    if (MergeManager* board = context.Find<MergeManager>())
        PlugInto(board->Hooks().tutorial, context.Find<SimpleTutorial>(), *board);
}

void BoardFeature::ReadContent(const Content& content) {
    catalogue_ = SmithyCatalogue::FromContent(content);
}

std::vector<std::string> BoardFeature::StoreKeys() const {
    // Copies the table, so a new key has to be entered in kAllKeys to be listed here.
    return {std::begin(board_keys::kAllKeys), std::end(board_keys::kAllKeys)};
}

std::vector<std::string> BoardFeature::SmithyKeySuffixes() const {
    return {std::begin(board_keys::kAllSuffixes), std::end(board_keys::kAllSuffixes)};
}

namespace {

// A slot of the largest board, an item of any line, a boost's strength.
constexpr ArgRange kSlotIndex{0, BoardSettings::kMaxSlots - 1};
// Ends one above the highest index, as a count may cover the whole board: slots 0 to kMaxSlots - 1
// make kMaxSlots.
constexpr ArgRange kSlotCount{0, BoardSettings::kMaxSlots};
constexpr ArgRange kItemIndex{0, SmithyCatalogue::kMaxLineItems - 1};
constexpr ArgRange kBoostLevels{0, 999};
constexpr ArgRange kFactor{0, 1000};

}  // namespace

void BoardFeature::RegisterActions(ActionRegistry& registry) {
    using M = MergeManager;
    // The braces after the name hold one range per number the method takes. Here the lowest value
    // is 1, whereas AddHoursOfIncome below also accepts 0.
    registry.Bind<&M::IncreaseGlobalMult>("MergeManager.IncreaseGlobalMult",
                                          {{1, BoardIncome::kMaxGlobalMult}});
    registry.Bind<&M::IncreaseOfflineTime>("MergeManager.IncreaseOfflineTime",
                                           {{1, BoardIncome::kMaxOfflineHours}});
    registry.Bind<&M::AddHoursOfIncome>("MergeManager.AddHoursOfIncome",
                                        {{0, BoardIncome::kMaxOfflineHours}});
    registry.Bind<&M::FillSlots>("MergeManager.FillSlots", {kSlotCount});
    registry.Bind<&M::FillSelectedSlots>("MergeManager.FillSelectedSlots", {kSlotCount});
    registry.Bind<&M::FillShop>("MergeManager.FillShop");
    registry.Bind<&M::PauseSpawn>("MergeManager.PauseSpawn");
    registry.Bind<&M::SetLevelBoost>("MergeManager.SetLevelBoost", {kBoostLevels});
    registry.Bind<&M::ResetLevelBoost>("MergeManager.ResetLevelBoost");
    registry.Bind<&M::SetMergeBoost>("MergeManager.SetMergeBoost", {kBoostLevels});
    registry.Bind<&M::SetSpeedMultiplier>("MergeManager.SetSpeedMultiplier", {kFactor});
    registry.Bind<&M::SetIncomeMultiplier>("MergeManager.SetIncomeMultiplier", {kFactor});
    registry.Bind<&M::ActivateX2Boost>("MergeManager.ActivateX2Boost");
    registry.Bind<&M::DeactivateX2Boost>("MergeManager.DeactivateX2Boost");
    registry.Bind<&M::CycleIncomeStyle>("MergeManager.CycleIncomeStyle");
    // The cast picks the overload that takes an int; the bare name would be ambiguous as a
    // template argument.
    registry.Bind<static_cast<void (M::*)(int)>(&M::SelectSlot)>("MergeManager.SelectSlot",
                                                                 {kSlotIndex});
    registry.Bind<&M::SetDisplayIndex>("MergeManager.SetDisplayIndex", {kItemIndex});
    registry.Bind<&M::ResetDisplayObject>("MergeManager.ResetDisplayObject");
    registry.Bind<&M::RefreshSpawnRate>("MergeManager.RefreshSpawnRate");
    registry.Bind<&M::CheckForAppendix>("MergeManager.CheckForAppendix");
    registry.Bind<&M::IncreaseForgeLevel>("MergeManager.IncreaseForgeLevel");
    registry.Bind<&M::SetUseScientific>("MergeManager.SetUseScientific");
    registry.Bind<&M::SetShowModifiedPopoff>("MergeManager.SetShowModifiedPopoff");
    registry.Bind<&M::SetShowBackground>("MergeManager.SetShowBackground");
    registry.Bind<&M::SetShowRunes>("MergeManager.SetShowRunes");
    registry.Bind<&M::SetSync>("MergeManager.SetSync");
    registry.Bind<&M::SetPowerSaver>("MergeManager.SetPowerSaver");
    registry.Bind<&M::AutoMerge>("MergeManager.AutoMerge");
    // The slot operation a slot's own buttons may bind: the item one level up.
    registry.Register<MergeManager>("CenterToObject.IncrementIndex", {ArgKind::Number},
                                    [](MergeManager& board, const std::vector<ActionArg>& a) {
                                        // Numbers arrive as double and are cut towards zero, so
                                        // 2.9 means slot 2.
                                        int index = static_cast<int>(std::get<double>(a[0]));
                                        // The range covers the largest board, so on a smaller one
                                        // the index can lie past the last slot, which is why the
                                        // result is checked.
                                        if (CenterToObject* slot = board.GetSlot(index))
                                            slot->IncrementIndex();
                                    },
                                    {kSlotIndex});
}

}  // namespace yr
