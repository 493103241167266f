// Store purchases with the local stand-in: every product grants what it sells once per
// delivery, a cancelled purchase grants nothing, and a store that cannot be reached leaves
// the shop usable.
#include "engine/ui/Text.h"
#include "engine/SaveStatus.h"
#include "services/ServicesFixture.h"
#include "ui/SaveNotice.h"

namespace {
// Tests buy either through the store's dialog, by BuyProduct and a click, or by handing a delivery
// straight to the manager. The wallet is read before or after to see what was granted.
class IAPManagerTest : public ServicesTest {
 protected:
  // have is the owned count of the one item type passed to Read; gold and diamonds are the
  // player's totals.
  struct Wallet {
    int gold, diamonds, have;
  };
  static Wallet Read(ItemType t) {
    Inventory& inv = Inventory::Instance();
    return {inv.GetCoin(), inv.GetDiamond(), inv.GetItemHave(t)};
  }
};

// gold, diamonds and have are the expected totals after one purchase on fresh data.
struct ProductCase {
  ItemType type;
  const char* id;
  const char* price;
  int gold, diamonds, have;
};
// Amounts are spelled out because they can't be derived from the id: dia500 pays 505 and dia3000
// pays 3450. Diamond packs leave the owned count at 0, while the four products that remove
// advertising set it to 1.
constexpr ProductCase kProducts[] = {
    {ItemType::IAP_NO_BANNER, "tq.vo.iap.banner", "₩1,200", 0, 0, 1},
    {ItemType::IAP_NO_INTERSITIAL, "tq.vo.iap.intersitial", "₩2,500", 0, 0, 1},
    {ItemType::IAP_NO_REWARD, "tq.vo.iap.reward", "₩3,900", 0, 0, 1},
    {ItemType::IAP_NOADS_PACKAGE, "tq.vo.iap.package.ads", "₩5,900", 10000, 300, 1},
    {ItemType::IAP_DIA_100, "tq.vo.iap.dia100", "₩1,200", 0, 100, 0},
    {ItemType::IAP_DIA_500, "tq.vo.iap.dia500", "₩5,900", 0, 505, 0},
    {ItemType::IAP_DIA_1000, "tq.vo.iap.dia1000", "₩11,000", 0, 1050, 0},
    {ItemType::IAP_DIA_1500, "tq.vo.iap.dia1500", "₩15,000", 0, 1620, 0},
    {ItemType::IAP_DIA_3000, "tq.vo.iap.dia3000", "₩29,000", 0, 3450, 0},
};

// Each product goes through a fresh load, dialog and Buy click, and the id is checked in both
// directions.
TEST_F(IAPManagerTest, EachProductBoughtThroughTheDialogGrantsWhatItSellsOnce) {
  for (const ProductCase& c : kProducts) {
    SCOPED_TRACE(c.id);
    LoadWithServices();
    ASSERT_TRUE(shop->IsInitPurchasing());
    EXPECT_EQ(IAPManager::GetConvertProductId(c.type), c.id);
    EXPECT_EQ(IAPManager::GetProductIdToItemType(c.id), c.type);
    EXPECT_EQ(shop->GetPriceString(c.type), c.price);
    // True means only that the purchase was started. Nothing is granted until Buy is clicked.
    ASSERT_TRUE(shop->BuyProduct(c.type));
    ASSERT_TRUE(store->ConfirmShowing());
    EXPECT_EQ(Find("storePriceLabel"), nullptr) << "the panel lives across scene loads, not in the main scene";
    Wallet before = Read(c.type);
    EXPECT_EQ(before.gold + before.diamonds + before.have, 0) << "nothing before Buy";
    ASSERT_TRUE(Click("storeBuyButton"));
    EXPECT_FALSE(store->ConfirmShowing());
    // Leaves time for a second delivery to arrive, which would show in the totals below.
    Seconds(1);
    Inventory::ResetForTests();  // what was granted was also saved
    const Wallet after = Read(c.type);
    EXPECT_EQ(after.gold, c.gold);
    EXPECT_EQ(after.diamonds, c.diamonds);
    EXPECT_EQ(after.have, c.have);
    // Clears the data, so the next product again starts from an empty wallet.
    Fresh();
  }
}

TEST_F(IAPManagerTest, TheDialogShowsTheProductsPrice) {
  LoadWithServices();
  ASSERT_TRUE(shop->BuyProduct(ItemType::IAP_DIA_1000));
  // Find looks in the main scene, and the dialog lives in the persistent one, so the label is
  // searched for by name there.
  const GameObject* label = nullptr;
  for (const auto& o : engine_->persistentScene()->objects())
    if (o->name == "storePriceLabel") label = o.get();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetComponent<Text>()->text, "₩11,000");
  // A second purchase while one is open is the store's to refuse: nothing changes.
  EXPECT_TRUE(shop->BuyProduct(ItemType::IAP_DIA_100));
  // BuyProduct returned true, yet the open dialog still belongs to the first product.
  EXPECT_EQ(label->GetComponent<Text>()->text, "₩11,000");
  ASSERT_TRUE(Click("storeBuyButton"));
  // 1050 is the first product alone. 1150 would mean the refused purchase had been queued and paid
  // as well.
  EXPECT_EQ(Inventory::Instance().GetDiamond(), 1050);
}

TEST_F(IAPManagerTest, ACancelledPurchaseGrantsNothing) {
  for (const ProductCase& c : kProducts) {
    SCOPED_TRACE(c.id);
    LoadWithServices();
    ASSERT_TRUE(shop->BuyProduct(c.type));
    ASSERT_TRUE(Click("storeCancelButton"));
    EXPECT_FALSE(store->ConfirmShowing());
    // Waits before reading the wallet, so that a late delivery would be caught.
    Seconds(1);
    const Wallet after = Read(c.type);
    EXPECT_EQ(after.gold + after.diamonds + after.have, 0);
    // Checked apart from the wallet: the store itself must not have counted a delivery.
    EXPECT_EQ(store->DeliveredCount(), 0);
    Fresh();
  }
}

// A non-consumable delivered again (a restore, a second delivery) unlocks again but pays its
// gold and diamonds once; a consumable pays each time.
TEST_F(IAPManagerTest, ANonConsumableDeliveredAgainPaysOnceAConsumableEachTime) {
  LoadWithServices();
  // Calls the grant directly, without the dialog or a transaction, so ownership alone decides
  // whether the package pays.
  shop->IAPPurchaseSuccess(IAPManager::package_ads_id);
  Inventory::Instance().SetItemHave(ItemType::IAP_NOADS_PACKAGE, 0);  // lost, as a reinstall would
  shop->IAPPurchaseSuccess(IAPManager::package_ads_id);
  // The package is owned again after the call before, so this one adds nothing: 10000 + 10000 =
  // 20000 coins and 300 + 300 = 600 diamonds.
  shop->IAPPurchaseSuccess(IAPManager::package_ads_id);
  EXPECT_EQ(Inventory::Instance().GetCoin(), 20000) << "paid again only because ownership was lost";
  EXPECT_EQ(Inventory::Instance().GetDiamond(), 600);
  EXPECT_EQ(Inventory::Instance().GetItemHave(ItemType::IAP_NOADS_PACKAGE), 1);
  // Repeating an owned product must not raise its level or count above 1.
  shop->IAPPurchaseSuccess(IAPManager::banner_id);
  shop->IAPPurchaseSuccess(IAPManager::banner_id);
  EXPECT_EQ(Inventory::Instance().GetItemLevel(ItemType::IAP_NO_BANNER), 1);
  EXPECT_EQ(Inventory::Instance().GetItemHave(ItemType::IAP_NO_BANNER), 1);
  shop->IAPPurchaseSuccess(IAPManager::dia_100);
  shop->IAPPurchaseSuccess(IAPManager::dia_100);
  // The 600 from the packages plus 100 for each of the two packs.
  EXPECT_EQ(Inventory::Instance().GetDiamond(), 800);
}

TEST_F(IAPManagerTest, UnknownIdsAndTypesGrantAndStartNothing) {
  LoadWithServices();
  // Ids are compared exactly: other capitals, an empty id or a trailing space do not match. GOLD_1
  // is the answer for an unknown id, so the grant must not take it as an order for gold.
  for (const char* id : {"TQ.VO.IAP.DIA500", "tq.vo.iap.Dia500", "", "tq.vo.iap.dia500 "}) {
    EXPECT_EQ(IAPManager::GetProductIdToItemType(id), ItemType::GOLD_1) << id;
    shop->IAPPurchaseSuccess(id);
  }
  EXPECT_EQ(Inventory::Instance().GetDiamond(), 0);
  EXPECT_EQ(Inventory::Instance().GetCoin(), 0);
  // Types without a store product give an empty id and the price text "error", and no purchase
  // starts.
  for (ItemType t : {ItemType::IAP_PACKAGE_1, ItemType::IAP_PACKAGE_4, ItemType::GOLD_1, ItemType::UPGRADE_HP}) {
    EXPECT_EQ(IAPManager::GetConvertProductId(t), "");
    EXPECT_EQ(shop->GetPriceString(t), "error");
    EXPECT_FALSE(shop->BuyProduct(t));
  }
  EXPECT_FALSE(shop->BuyProductToId("tq.vo.iap.dia42"));
  EXPECT_FALSE(store->ConfirmShowing());
}

TEST_F(IAPManagerTest, BuyingThePackageRemovesTheShowingBanner) {
  LoadWithServices();
  ads->ShowBanner();
  Seconds(1);
  ASSERT_TRUE(adService->BannerShowing());
  ASSERT_TRUE(shop->BuyProduct(ItemType::IAP_NOADS_PACKAGE));
  ASSERT_TRUE(Click("storeBuyButton"));
  // Checked right after the click with no time in between, so the banner has to go as part of the
  // delivery.
  EXPECT_FALSE(adService->BannerShowing());
  // The package covers interstitials too: three plays in a row must not bring one up.
  ads->IncreasePlayCount();
  ads->IncreasePlayCount();
  ads->IncreasePlayCount();
  EXPECT_FALSE(adService->InterstitialShowing());
}

TEST_F(IAPManagerTest, PricesReadSensiblyBeforeTheStoreAnswersAndWhenItIsOffline) {
  // Until the store answers, both behaviours look the same to the shop. They differ only after the
  // second has passed.
  for (const StoreBehaviour b : {StoreBehaviour::Ok, StoreBehaviour::Offline}) {
    LocalStoreService::SetBehaviour(b);
    // LoadWithServices returns with the shop already initialised, which would hide the state
    // tested here.
    LoadMainScene();  // the store answers a little later
    // Set by hand, because LoadWithServices did not run.
    shop = Find("IAPManager")->GetComponent<IAPManager>();
    EXPECT_FALSE(shop->IsInitPurchasing());
    EXPECT_EQ(shop->GetPriceString(ItemType::IAP_DIA_100), IAPManager::kPriceUnknown);
    EXPECT_FALSE(shop->BuyProduct(ItemType::IAP_DIA_100));
    Seconds(1);
    const bool online = b == StoreBehaviour::Ok;
    EXPECT_EQ(shop->IsInitPurchasing(), online);
    EXPECT_EQ(shop->GetPriceString(ItemType::IAP_DIA_100), online ? "₩1,200" : IAPManager::kPriceUnknown);
    EXPECT_EQ(shop->BuyProduct(ItemType::IAP_DIA_100), online);
    EXPECT_EQ(LocalStoreService::instance->ConfirmShowing(), online);
    // Nothing is asserted about it; it just has to run through, offline as well.
    shop->UpdateIAPCurrency();
    Fresh();
  }
}

TEST_F(IAPManagerTest, AShopMadeAgainByASceneLoadInitialisesAgainAndTheOldOneHearsNothing) {
  LoadWithServices();
  // Left open on purpose, so that the reload happens in the middle of a purchase.
  ASSERT_TRUE(shop->BuyProduct(ItemType::IAP_DIA_500));
  ReloadMainScene(2);
  EXPECT_FALSE(store->ConfirmShowing()) << "the dialog of a shop that is gone closes";
  Seconds(1);
  // The reload destroyed the shop that the fixture points to, so the new one is looked up. store
  // stays usable because it lives across scene loads.
  IAPManager* again = Find("IAPManager")->GetComponent<IAPManager>();
  ASSERT_NE(again, nullptr);
  ASSERT_TRUE(again->IsInitPurchasing());
  ASSERT_TRUE(again->BuyProduct(ItemType::IAP_DIA_500));
  ASSERT_TRUE(Click("storeBuyButton"));
  // One grant of 505. A delivery for the abandoned purchase as well would make 1010.
  EXPECT_EQ(Inventory::Instance().GetDiamond(), 505);
}
}  // namespace

namespace {
// A purchase whose save fails: the store keeps it pending, the player is told, and the next
// start delivers it again, once. Rows: the files alone cannot be written (the commit's
// journal still can), and nothing at all can be written but the store's own ledger.
struct FailedSaveCase {
  const char* name;
  bool journalFails;
};
constexpr FailedSaveCase kFailedSaves[] = {{"files fail", false}, {"files and journal fail", true}};

// Adds a restart on the same data folder, to see what survives on disk. A test has to store the
// folder in data_ before calling StartAgain.
class IAPFailedSaveTest : public IAPManagerTest {
 protected:
  void TearDown() override {
    // Lifts the simulated write failures first. A test that stopped at a failed ASSERT would
    // otherwise pass them on to the cleanup and to later tests.
    FileSystem::ResetForTests();
    IAPManagerTest::TearDown();
  }
  void StartAgain() {
    // The engine goes before the backend because it was built on a reference to it.
    engine_.reset();
    backend_.reset();
    FileSystem::ResetForTests();
    // Drops what the stores hold in memory, so that the load below has to read the files.
    ForgetStores();
    SaveStatus::ResetForTests();
    // Set after the file system reset and before the load, so the new start finds the files of the
    // last one.
    FileSystem::SetPersistentDataPath(data_);
    LoadWithServices();
  }
  std::string data_;
};
}  // namespace

TEST_F(IAPFailedSaveTest, APurchaseNotSavedStaysPendingAndIsDeliveredOnceAtTheNextStart) {
  for (const FailedSaveCase& c : kFailedSaves) {
    SCOPED_TRACE(c.name);
    data_ = FileSystem::PersistentDataPath();
    LoadWithServices();
    // The failures are set after the load, so the start itself is normal and only the purchase
    // meets them.
    FileSystem::FailWritesToForTests(Inventory::Instance().GetSaveFileName());
    FileSystem::FailWritesToForTests(PlayerPrefs::FilePath());
    if (c.journalFails) FileSystem::FailWritesToForTests(FileSystem::JournalPath());
    ASSERT_TRUE(shop->BuyProduct(ItemType::IAP_DIA_500));
    ASSERT_TRUE(Click("storeBuyButton"));
    EXPECT_EQ(Inventory::Instance().GetDiamond(), 505) << "granted for this session";
    EXPECT_EQ(store->PendingCount(), 1u) << "not confirmed to the store";
    ASSERT_NE(SaveNotice::instance, nullptr);
    EXPECT_TRUE(SaveNotice::instance->Showing());
    EXPECT_EQ(SaveNotice::instance->label()->text, SaveNotice::TextOf(SaveStatus::Kind::SaveFailed));

    // Also lifts the write failures, so the delivery made at this start can be saved and
    // confirmed.
    StartAgain();
    EXPECT_EQ(Inventory::Instance().GetDiamond(), 505) << "delivered again at the start, paid once";
    EXPECT_EQ(store->PendingCount(), 0u);
    // The second restart shows that the grant was stored: 505 comes from disk, and a further
    // delivery would make 1010.
    StartAgain();
    EXPECT_EQ(Inventory::Instance().GetDiamond(), 505) << "and never again";
    FileSystem::ResetForTests();
    Fresh();
  }
}

// The store delivers a purchase again after the game saved it but before the store heard
// (a crash in between): it is recognised and pays nothing twice.
TEST_F(IAPFailedSaveTest, ARepeatedDeliveryOfASavedPurchasePaysNothing) {
  data_ = FileSystem::PersistentDataPath();
  LoadWithServices();
  // A copy, so the same purchase can be handed in twice, even after the restart. The product is a
  // consumable, so ownership can't reveal the repeat.
  Product p = *store->WithID(IAPManager::dia_100);
  p.transactionID = "local.7.1";
  EXPECT_EQ(shop->ProcessPurchase(p), PurchaseProcessingResult::Complete);
  // Clears the memory, so the purchase has to be recognised from saved data.
  StartAgain();
  // A repeat is also answered with Complete, which lets the store close it. The total stays at
  // 100, not 200.
  EXPECT_EQ(shop->ProcessPurchase(p), PurchaseProcessingResult::Complete);
  EXPECT_EQ(Inventory::Instance().GetDiamond(), 100);
}
