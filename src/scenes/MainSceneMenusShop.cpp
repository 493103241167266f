// The shop tab of the menu canvas: a scrolling list of the free offers, the ad-removal offers,
// the diamond packs and the gold packs, and the not-enough and reward dialogs.
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "scenes/MainSceneMenus.h"
#include "scenes/MenuSkin.h"
#include "ui/EarnVisualPannel.h"
#include "ui/GameUIControl.h"
#include "ui/LessPannel.h"
#include "ui/ScrollRectEnsure.h"
#include "ui/ShopPurchaseButton.h"
#include "ui/UserActionDotControl.h"

namespace {
using Box = UiFactory::Box;
using S = MenuSkin;

// Each row takes 170 of its section's height, of which the frame fills 154. These constants feed
// both the row positions and the section heights, so the two stay in step when one is changed.
constexpr float kRowHeight = 170;
constexpr float kHeaderHeight = 100;
constexpr float kListWidth = 980;
// The store price at the right end of the ad-removal lead button.
constexpr float kLeadPriceWidth = 180;

// One line of the shop. The type is what the built entry carries into its purchase handlers, while
// icon and title are only for display. Entry reads the struct while building and keeps no pointer
// to it, so a local Pack works as well as a table.
struct Pack {
  ItemType type;
  const char* icon;
  const char* title;
};
const Pack kDiaPacks[] = {{ItemType::IAP_DIA_100, "UISprite/Shop/dia_1", "다이아 100"},
                          {ItemType::IAP_DIA_500, "UISprite/Shop/dia_2", "다이아 500"},
                          {ItemType::IAP_DIA_1000, "UISprite/Shop/dia_3", "다이아 1,000"},
                          {ItemType::IAP_DIA_1500, "UISprite/Shop/dia_4", "다이아 1,500"},
                          {ItemType::IAP_DIA_3000, "UISprite/Shop/dia_5", "다이아 3,000"}};
const Pack kGoldPacks[] = {{ItemType::GOLD_1, "UISprite/Shop/gold_1", "골드 1,200"},
                           {ItemType::GOLD_2, "UISprite/Shop/gold_2", "골드 8,500"},
                           {ItemType::GOLD_3, "UISprite/Shop/gold_3", "골드 14,300"},
                           {ItemType::GOLD_4, "UISprite/Shop/gold_4", "골드 28,200"},
                           {ItemType::GOLD_5, "UISprite/Shop/gold_5", "골드 66,000"}};
// The order is tied to the three parallel arrays in BuildAdsOffers: banner, interstitial, reward.
// Reordering only this table would bind a row to the wrong fields of the UI controller.
const Pack kAdsItems[] = {{ItemType::IAP_NO_BANNER, "UISprite/Icons/noads", "배너 광고 제거"},
                          {ItemType::IAP_NO_INTERSITIAL, "UISprite/Icons/noads", "전면 광고 제거"},
                          {ItemType::IAP_NO_REWARD, "UISprite/Icons/noads", "보상 광고 건너뛰기"}};

// A section of the list: a node of fixed height placed under the previous one.
Transform* Section(Transform* content, const char* name, float& top, float height) {
  // The node hangs from the top centre of the list by its own top edge, and top is advanced only
  // after it has been used. With top at 20 and a height of 450, the section sits at -20 and the
  // next one starts at 470.
  Box b;
  b.anchorMin = {0.5f, 1};
  b.anchorMax = {0.5f, 1};
  b.pivot = {0.5f, 1};
  b.position = {0, -top};
  b.size = {kListWidth, height};
  top += height;
  return &UiFactory::Node(content, name, b)->transform();
}

// The title is centred in the 100-high band that the sections keep free above their rows. Its box
// is 600 wide around x = 340, so the text begins 40 from the left edge.
void SectionTitle(Transform* section, const char* text) {
  S::Label(section, "SectionTitle", Box::At({340, -kHeaderHeight / 2}, {600, 80}, {0, 1}), text, 50, S::kWhite,
           TextAlign::MiddleLeft, true);
}

// One entry: a pressable row named after what it sells, with icon, title and price.
ShopPurchaseButton* Entry(Transform* section, const Pack& pack, float y, const char* priceIcon) {
  Image* row = S::Frame(section, ItemTypeName(pack.type), Box::At({0, -y}, {kListWidth - 20, kRowHeight - 16}, {0.5f, 1}),
                        S::Panel());
  row->rectTransform()->pivot = {0.5f, 1};
  Transform* r = &row->transform();
  // The icon and the price frame give up raycasts so that a press on them reaches the row, whose
  // image is the button's graphic.
  UiFactory::Picture(r, "Icon", Box::At({100, 0}, {130, 130}, {0, 0.5f}), S::Icon(pack.icon))->raycastTarget = false;
  S::Label(r, "Title", Box::At({390, 0}, {440, 90}, {0, 0.5f}), pack.title, 48, S::kInk, TextAlign::MiddleLeft, true);
  // Icon, Title and Price are created in this order, and BuildPackage fetches the price frame as
  // child 2. Adding a child before this one would break that lookup.
  Image* price = S::Frame(r, "Price", Box::At({-150, 0}, {260, 110}, {1, 0.5f}), S::ButtonSprite("button_green"));
  price->raycastTarget = false;
  if (priceIcon != nullptr)
    UiFactory::Picture(&price->transform(), "PriceIcon", Box::At({40, 0}, {60, 60}, {0, 0.5f}), S::Icon(priceIcon))
        ->raycastTarget = false;
  auto* entry = row->gameObject()->AddComponent<ShopPurchaseButton>();
  entry->itemType = pack.type;
  // With an icon the label moves 26 to the right. The icon covers 10 to 70 of the 260-wide frame
  // and the label box then covers 66 to 246, instead of 40 to 220 when centred.
  entry->priceLabel = S::Label(&price->transform(), "priceLabel", Box::At({priceIcon ? 26.0f : 0.0f, 0}, {180, 90}),
                               "구매", 44, S::kWhite, TextAlign::MiddleCenter, true);
  auto* b = row->gameObject()->AddComponent<Button>();
  b->targetGraphic = row;
  return entry;
}

// Builds one of the two free tiles and returns its button. The label and the ad icon go back
// through the reference parameters, which lets the caller pass the controller's fields directly.
// At x = -235 and 235 the 440-wide tiles leave a gap of 30 between them.
Button* FreeOffer(Transform* section, const char* name, float x, const char* icon, const char* title, Text*& label,
                  GameObject*& adsSet, std::function<void()> onClick) {
  Button* b = S::Btn(section, name, Box::At({x, -240}, {440, 260}, {0.5f, 1}), "", 40, std::move(onClick), "button_blue");
  Transform* t = &b->transform();
  UiFactory::Picture(t, "Icon", Box::At({-120, 20}, {120, 120}), S::Icon(icon))->raycastTarget = false;
  S::Label(t, "Title", Box::At({60, 40}, {260, 70}), title, 44, S::kWhite, TextAlign::MiddleCenter, true);
  // The ad icon and the label below share the centre (60, -50), so they overlap if both are
  // visible with text. The label starts out empty.
  adsSet = UiFactory::Picture(t, "AdsSet", Box::At({60, -50}, {80, 80}), S::Icon("UISprite/Icons/ads"))->gameObject();
  label = S::Label(t, "Label", Box::At({60, -50}, {260, 70}), "", 46, S::kGold, TextAlign::MiddleCenter, true);
  if (Text* caption = b->gameObject()->GetComponentInChildren<Text>(true)) caption->text = "";
  return b;
}

void BuildFree(GameUIControl& ui, Transform* content, float& top, UserActionDotControl& dots) {
  Transform* s = Section(content, "FreeSection", top, 450);
  SectionTitle(s, "무료 충전");
  ui.shopFreeCoinButton = FreeOffer(s, "shopFreeCoinButton", -235, "UISprite/Icons/gold", "1000 골드",
                                    ui.shopFreeCoinLabel, ui.shopCoinAdsSet, [&ui] { ui.OnClickFreeGolds(); });
  ui.shopFreeDiaButton = FreeOffer(s, "shopFreeDiaButton", 235, "UISprite/Icons/crystal", "10 다이아",
                                   ui.shopFreeDiaLabel, ui.shopDiaAdsSet, [&ui] { ui.OnClickFreeDiamonds(); });
  // The dots are children of the buttons, so they move and hide with them. That is why both
  // buttons have to exist first.
  dots.freeGoldDot = S::Dot(&ui.shopFreeCoinButton->transform(), "freeGoldDot");
  dots.freeDiaDot = S::Dot(&ui.shopFreeDiaButton->transform(), "freeDiaDot");
}

void BuildAdsOffers(GameUIControl& ui, Transform* content, float& top, UserActionDotControl& dots) {
  // The height is 100 for the title, 3 * 170 for the rows and 190 for the lead button, 800 in all.
  // The last row ends at 594 and the lead button covers 620 to 780.
  Transform* s = Section(content, "AdsSection", top, kHeaderHeight + 3 * kRowHeight + 190);
  SectionTitle(s, "광고 제거");
  // The group stretches over the whole section, so rows placed in it use the section's
  // coordinates. Hiding it removes the three rows together but leaves the title and the lead
  // button, which belong to the section itself.
  RectTransform* group = UiFactory::Node(s, "adsItem", Box::Stretch());
  ui.adsItem = group->gameObject();
  S::StateAnimator(ui.adsItem, true);
  // These arrays hold the addresses of the controller's fields, so the loop can fill a different
  // pair on each pass. Index i must mean the same offer in all three arrays and in kAdsItems.
  GameObject** rows[] = {&ui.bannerItem, &ui.interItem, &ui.rewardItem};
  Button** buttons[] = {&ui.bannerItemButton, &ui.interItemButton, &ui.rewardItemButton};
  const char* names[] = {"bannerItem", "interItem", "rewardItem"};
  for (int i = 0; i < 3; ++i) {
    ShopPurchaseButton* e = Entry(&group->transform(), kAdsItems[i], kHeaderHeight + kRowHeight * static_cast<float>(i),
                                  nullptr);
    // Replaces the name Entry derived from the item type, so a lookup by name must use this one.
    e->gameObject()->name = names[i];
    *rows[i] = e->gameObject();
    *buttons[i] = e->gameObject()->GetComponent<Button>();
    (*buttons[i])->onClick.AddListener([e] { e->OnClickPurhcaseAdsItem(); });
  }
  ui.leadButton = S::Btn(s, "leadButton", Box::At({0, 100}, {820, 160}, {0.5f, 0}), "패키지 받고 +50 다이아", 46,
                         [&ui] { ui.OnClickAdsPackageLeadButton(); }, "button_selected");
  // The caption moves left to leave the right end of the button to the store's price.
  if (Text* caption = ui.leadButton->gameObject()->GetComponentInChildren<Text>())
    caption->rectTransform()->anchoredPosition.x -= kLeadPriceWidth / 2;
  // Added only after the caption has been looked up, so that search cannot pick this label by
  // mistake.
  ui.leadButtonLabel = S::Label(&ui.leadButton->transform(), "leadButtonLabel", Box::At({-20, 0}, {kLeadPriceWidth, 60}, {1, 0.5f}),
                                "", 36, S::kInk);
  // Puts the label's right edge 20 inside the button. With a centred pivot the 180-wide box would
  // stick out by 70.
  ui.leadButtonLabel->rectTransform()->pivot = {1, 0.5f};
  dots.leadAdbuttonDot = S::Dot(&ui.leadButton->transform(), "leadAdbuttonDot");
  // As a later child of the section this draws over the rows and the lead button. It is 600
  // square, so raycasts are off to keep the offers under it pressable while it is shown.
  Image* nuke = UiFactory::Picture(s, "nukeEffect", Box::At({0, 0}, {600, 600}), S::Icon("UISprite/Badge/best"));
  nuke->raycastTarget = false;
  ui.nukeEffect = nuke->gameObject();
  ui.nukeEffect->SetActive(false);
}

void BuildPackage(GameUIControl& ui, Transform* content, float& top) {
  // The section has no title. The row starts 20 down and ends at 174 of 210, which leaves a margin
  // above and below it.
  Transform* s = Section(content, "PackageSection", top, kRowHeight + 40);
  const Pack pack{ItemType::IAP_NOADS_PACKAGE, "UISprite/Icons/noads", "광고 제거 패키지"};
  ShopPurchaseButton* e = Entry(s, pack, 20, nullptr);
  e->gameObject()->name = "adsPackage";
  ui.adsPackage = e->gameObject();
  ui.adsPackageBtn = e->gameObject()->GetComponent<Image>();
  // Child 2 is the price frame, after the icon and the title, as Entry creates them. The other
  // image, adsPackageBtn, is the background of the whole row.
  ui.adsPackageBtnFrime = e->gameObject()->transform().children()[2]->gameObject()->GetComponent<Image>();
  ui.packagePrice = e->priceLabel;
  e->gameObject()->GetComponent<Button>()->onClick.AddListener([e] { e->OnClickPurchaseAdsPackage(); });
  // A faint overlay at a quarter opacity, appended after the row's other children so that it draws
  // on top and leaves their indices alone. Without raycasts it cannot block the row's button.
  Image* glow = S::Frame(&e->transform(), "packageEffect", Box::Stretch(), S::Sliced("UISprite/Button/button_selected", 48),
                         Color{1, 1, 1, 0.25f});
  glow->raycastTarget = false;
  ui.packageEffect = glow->gameObject();
}

// Taking the table as a reference to an array of exactly five makes the compiler reject one of
// another length, which keeps the loop and the section height right. The last row starts at 780
// and ends at 934 of 950. A null priceIcon leaves the price text centred with no currency picture.
void BuildPacks(Transform* content, float& top, const char* name, const char* title, const Pack (&packs)[5],
                const char* priceIcon) {
  Transform* s = Section(content, name, top, kHeaderHeight + 5 * kRowHeight);
  SectionTitle(s, title);
  for (int i = 0; i < 5; ++i) {
    ShopPurchaseButton* e = Entry(s, packs[i], kHeaderHeight + kRowHeight * static_cast<float>(i), priceIcon);
    // Diamond and gold packs share this handler, which is called without arguments, so the entry's
    // itemType is what tells them apart. The lambda copies the pointer e, so each button keeps its
    // own entry.
    e->gameObject()->GetComponent<Button>()->onClick.AddListener([e] { e->OnClickPurchaseConsumeCurrency(); });
  }
}
}  // namespace

namespace MainSceneMenus {
// Sets up a masked view with one tall list inside, then lets the section builders stack themselves
// by passing top along. The order of those calls is the order on screen. The scroll components
// come last because they need the finished list.
void BuildShopMenu(GameUIControl& ui, Transform* content, UserActionDotControl& dots) {
  RectTransform* tab = UiFactory::Node(content, "shopMenu", Box::Stretch());
  ui.shopMenu = tab->gameObject();
  S::StateAnimator(ui.shopMenu);
  S::Backdrop(&tab->transform());
  Image* view = UiFactory::Picture(&tab->transform(), "shopContents", Box::Stretch(), nullptr, Color::clear());
  // The view stretches over the tab, so a size of -170 makes it that much shorter, and moving it
  // down by 85 brings its bottom edge back to the tab's. The 170 left free at the top is exactly
  // the header's height.
  view->rectTransform()->sizeDelta = {0, -170};
  view->rectTransform()->anchoredPosition = {0, -85};
  view->gameObject()->AddComponent<RectMask>();
  ui.shopContents = view->gameObject();
  // The list spans the view's width and hangs from its top edge. Its height stays zero until the
  // sections have been counted.
  Box cb;
  cb.anchorMin = {0, 1};
  cb.anchorMax = {1, 1};
  cb.pivot = {0.5f, 1};
  cb.size = {0, 0};
  RectTransform* list = UiFactory::Node(&view->transform(), "shopContentPanel", cb);
  // Starts at a margin of 20 and grows with each section: 470 after the free offers, 1270 after ad
  // removal, 1480 after the package, then 2430 and 3380 after the two pack lists.
  float top = 20;
  Transform* l = &list->transform();
  BuildFree(ui, l, top, dots);
  BuildAdsOffers(ui, l, top, dots);
  BuildPackage(ui, l, top);
  BuildPacks(l, top, "DiaSection", "다이아", kDiaPacks, nullptr);
  BuildPacks(l, top, "GoldSection", "골드", kGoldPacks, "UISprite/Icons/crystal");
  // Adds a bottom margin of 40, giving 3420. This must follow the last builder, since a section
  // added later would lie beyond the list's height.
  list->sizeDelta.y = top + 40;
  auto* scrollRect = view->gameObject()->AddComponent<ScrollRect>();
  scrollRect->content = list;
  auto* ensure = view->gameObject()->AddComponent<ScrollRectEnsure>();
  ensure->contentPanel = list;
  // Only sections are direct children of the list, so this collects them from top to bottom. It
  // has to run after all of them are built.
  for (Transform* section : l->children()) ensure->contents.push_back(section->gameObject());
  // Drawn after the list, so rows scrolled up pass under it.
  S::Frame(&tab->transform(), "Header", Box::At({0, -85}, {1080, 170}, {0.5f, 1}), nullptr, Color::Hex(0x2a2350));
  S::Label(&tab->transform(), "Title", Box::At({0, -85}, {640, 120}, {0.5f, 1}), "상점", 64, S::kWhite,
           TextAlign::MiddleCenter, true);
  ui.shopMenu->SetActive(false);
}

void BuildShopDialogs(GameUIControl& ui, Transform* root) {
  GameObject* less = S::Dialog(root, "coinLessPannel");
  // Both fields point to the same object, so hiding or changing it through one also affects the
  // other. The texts are left empty here, to be filled in through the LessPannel.
  ui.coinLessPannel = less;
  ui.dialessPannel = less;  // one dialog for both currencies
  auto* lp = less->AddComponent<LessPannel>();
  Image* panel = S::Frame(&less->transform(), "LessPanel", Box::At({0, 0}, {860, 700}), S::Panel());
  Transform* p = &panel->transform();
  lp->titleLabel = S::Label(p, "titleLabel", Box::At({0, -90}, {760, 90}, {0.5f, 1}), "", 58, S::kInk,
                            TextAlign::MiddleCenter, true);
  lp->postLabel = S::Label(p, "postLabel", Box::At({0, 40}, {760, 160}), "", 46, S::kInkSoft);
  Button* go = S::Btn(p, "OnClickCoinLessGoShop", Box::At({0, 90}, {460, 140}, {0.5f, 0}), "", 54,
                      [&ui] { ui.OnClickCoinLessGoShop(); }, "button_green");
  // The go button is built without text, and its caption is handed to the component so that the
  // wording can be set along with the title and message.
  lp->lessLabel = go->gameObject()->GetComponentInChildren<Text>(true);
  S::IconBtn(p, "OnCloseLessPannel", Box::At({-20, -20}, {100, 100}, {1, 1}), "UISprite/Icons/close",
             [lp] { lp->OnCloseLessPannel(); });

  GameObject* earn = S::Dialog(root, "adsEarnPannel");
  ui.adsEarnPannel = earn;
  auto* ep = earn->AddComponent<EarnVisualPannel>();
  // The two sprites have to be set before the picture below is made, because it starts out showing
  // coinIcon.
  ep->coinIcon = S::Icon("UISprite/Icons/gold");
  ep->diaIcon = S::Icon("UISprite/Icons/crystal");
  Image* box = S::Frame(&earn->transform(), "EarnPanel", Box::At({0, 0}, {760, 640}), S::Panel());
  ep->itemIcon = UiFactory::Picture(&box->transform(), "itemIcon", Box::At({0, 110}, {200, 200}), ep->coinIcon);
  ep->itemSummayLabel = S::Label(&box->transform(), "itemSummayLabel", Box::At({0, -60}, {680, 90}), "", 54, S::kInk,
                                 TextAlign::MiddleCenter, true);
  // This button reports to the dialog's own component, not to the controller as the go button
  // above does.
  S::Btn(&box->transform(), "OnClickCloseEarnPannel", Box::At({0, 80}, {400, 130}, {0.5f, 0}), "확인", 52,
         [ep] { ep->OnClickCloseEarnPannel(); }, "button_green");
}
}  // namespace MainSceneMenus
