/*
 * Plays a store locally, with a catalogue priced from a built-in listing, a delayed answer to
 * initialisation, a confirmation panel and a ledger file of paid purchases. Initialize starts a
 * countdown that Update runs down; AnswerInitialize then reports to the listener and, on success,
 * redelivers what the ledger still holds. InitiatePurchase opens the panel and remembers the
 * product id in pending_, which either button takes up and clears. Buy writes the ledger and
 * passes the purchase through Deliver, which keeps the entry if the listener answers Pending.
 * Until initialisation succeeds WithID returns nullptr, so purchase requests do nothing.
 */
#include "platform/store/LocalStoreService.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string_view>

#include "engine/DateTime.h"
#include "engine/FileSystem.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "platform/store/StoreListener.h"

namespace {
// Above every screen of the game, and above the advertisements, as the store's dialog is.
constexpr int kSortingOrder = 1100;
constexpr float kInitSeconds = 0.3f;
const Color kShadeColor{0, 0, 0, 0.6f};
const Color kDialogColor{0.97f, 0.97f, 0.97f, 1};
const Color kTextColor{0.1f, 0.1f, 0.1f, 1};
const Color kBuyColor{0.2f, 0.6f, 0.3f, 1};
const Color kCancelColor{0.55f, 0.55f, 0.6f, 1};
constexpr float kTitleFont = 64;
constexpr float kPriceFont = 80;
constexpr float kButtonFont = 56;
constexpr const char* kLedgerName = "store-ledger.txt";
constexpr size_t kMaxLedgerEntries = 64;

// The store's listing: what the player sees for each product, with its local price.
struct Listing {
  std::string_view id;
  std::string_view title;
  std::string_view price;
};
constexpr Listing kListings[] = {
    {"tq.vo.iap.banner", "배너 광고 제거", "₩1,200"},
    {"tq.vo.iap.intersitial", "전면 광고 제거", "₩2,500"},
    {"tq.vo.iap.reward", "보상형 광고 제거", "₩3,900"},
    {"tq.vo.iap.package.ads", "광고 제거 패키지", "₩5,900"},
    {"tq.vo.iap.dia100", "다이아 100개", "₩1,200"},
    {"tq.vo.iap.dia500", "다이아 500개", "₩5,900"},
    {"tq.vo.iap.dia1000", "다이아 1000개", "₩11,000"},
    {"tq.vo.iap.dia1500", "다이아 1500개", "₩15,000"},
    {"tq.vo.iap.dia3000", "다이아 3000개", "₩29,000"},
};

// Ids are compared exactly. The result points into the constant table, so it stays valid for the
// whole run; nullptr means the id has no listing.
const Listing* FindListing(std::string_view id) {
  for (const Listing& l : kListings)
    if (l.id == id) return &l;
  return nullptr;
}

// AnswerInitialize reads this when the delay has run out, not when Initialize is called, so a
// change made during the delay still counts.
StoreBehaviour configured = StoreBehaviour::Ok;
}  // namespace

void LocalStoreService::SetBehaviour(StoreBehaviour behaviour) { configured = behaviour; }
StoreBehaviour LocalStoreService::Behaviour() { return configured; }

LocalStoreService* LocalStoreService::Create() {
  GameObject* root = UiFactory::CanvasRoot("LocalStoreService", kSortingOrder);
  auto* service = root->AddComponent<LocalStoreService>();
  // Awake may wait for the scene being built; the service is needed at once.
  if (instance == nullptr) instance = service;
  service->BuildPanel();
  SceneManager::DontDestroyOnLoad(root);
  return service;
}

void LocalStoreService::BuildPanel() {
  Image* shade = UiFactory::Panel(&transform(), "storeConfirmPanel", {0, 0}, {1, 1}, kShadeColor);
  Transform* s = &shade->transform();
  Image* dialog = UiFactory::Picture(s, "dialog", UiFactory::Box::At({0, 0}, {900, 700}), nullptr, kDialogColor);
  Transform* d = &dialog->transform();
  titleLabel_ = UiFactory::Label(d, "storeTitleLabel", UiFactory::Box::At({0, 220}, {820, 120}), "", kTitleFont,
                                 TextAlign::MiddleCenter, kTextColor);
  priceLabel_ = UiFactory::Label(d, "storePriceLabel", UiFactory::Box::At({0, 60}, {820, 140}), "", kPriceFont,
                                 TextAlign::MiddleCenter, kTextColor);
  Button* buy = UiFactory::ButtonWithLabel(d, "storeBuyButton", UiFactory::Box::At({200, -220}, {340, 150}), "구매", kButtonFont,
                                           nullptr, [this] { OnClickBuy(); });
  buy->GetComponent<Image>()->color = kBuyColor;
  Button* cancel = UiFactory::ButtonWithLabel(d, "storeCancelButton", UiFactory::Box::At({-200, -220}, {340, 150}), "취소",
                                              kButtonFont, nullptr, [this] { OnClickCancel(); });
  cancel->GetComponent<Image>()->color = kCancelColor;
  confirmPanel_ = shade->gameObject();
  confirmPanel_->SetActive(false);
}

void LocalStoreService::Awake() {
  if (instance == nullptr) instance = this;
}

void LocalStoreService::OnDestroy() {
  // Only the registered instance clears the pointer; destroying another one leaves it alone.
  if (instance == this) instance = nullptr;
}

LocalStoreService::~LocalStoreService() {
  if (instance == this) instance = nullptr;
}

// A product without a listing stays in the catalogue, unavailable and with an empty price, so
// InitiatePurchase can report ProductUnavailable instead of ignoring the request. Calling this
// again replaces the catalogue, which invalidates pointers obtained from WithID, and restarts the
// delay.
void LocalStoreService::Initialize(StoreListener* listener, const std::vector<ProductDefinition>& products) {
  listener_ = listener;
  products_.clear();
  for (const ProductDefinition& def : products) {
    Product p;
    p.definition = def;
    const Listing* listing = FindListing(def.id);
    p.availableToPurchase = listing != nullptr;
    p.localizedPriceString = listing != nullptr ? std::string(listing->price) : "";
    products_.push_back(std::move(p));
  }
  initialized_ = false;
  initializing_ = true;
  initLeft_ = kInitSeconds;
}

void LocalStoreService::RemoveListener(StoreListener* listener) {
  if (listener_ != listener) return;
  listener_ = nullptr;
  initializing_ = false;
  // An open panel closes without a failure report, as no listener is left to take it.
  CloseConfirm();
}

void LocalStoreService::Update() {
  if (!initializing_) return;
  // With frames of 0.125 s the remaining time goes 0.3, 0.175, 0.05, -0.075, so the answer comes
  // on the third update.
  initLeft_ -= Time::unscaledDeltaTime();
  if (initLeft_ <= 0) AnswerInitialize();
}

void LocalStoreService::AnswerInitialize() {
  initializing_ = false;
  if (listener_ == nullptr) return;
  if (configured == StoreBehaviour::Offline) {
    listener_->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
    return;
  }
  // Set before the callback, so the listener can already look up products and start a purchase
  // inside OnInitialized.
  initialized_ = true;
  listener_->OnInitialized(this, this);
  // Redelivery follows OnInitialized so that the listener holds its controller by the time old
  // purchases arrive.
  DeliverPendingAgain();
}

std::string LocalStoreService::LedgerPath() { return FileSystem::PersistentDataPath() + "/" + kLedgerName; }

// The ledger, one line each: "next N" (the next transaction number), then "pending ID PRODUCT".
void LocalStoreService::ReadLedger() {
  if (ledgerRead_) return;
  // Set before the read and kept even if it fails, so a later call cannot replace entries held in
  // memory with those on disk.
  ledgerRead_ = true;
  ledger_.clear();
  std::vector<uint8_t> bytes;
  if (!FileSystem::ReadAll(LedgerPath(), bytes)) return;
  std::istringstream in(std::string(bytes.begin(), bytes.end()));
  for (std::string line; std::getline(in, line) && ledger_.size() < kMaxLedgerEntries;) {
    std::istringstream words(line);
    std::string kind, a, b;
    words >> kind >> a >> b;
    // The maximum keeps numbering from going backwards; text that is not a number parses as 0 and
    // leaves the starting 1 in place.
    if (kind == "next") nextTransaction_ = std::max(nextTransaction_, std::strtol(a.c_str(), nullptr, 10));
    if (kind == "pending" && !a.empty() && FindListing(b) != nullptr) ledger_.push_back({a, b});
  }
}

// Rewrites the whole file from memory. ReadLedger splits lines on whitespace, so transaction and
// product ids must contain none. After a first purchase left pending, the file holds "next 2" and
// a pending line whose transaction begins with "local.1.".
bool LocalStoreService::WriteLedger() {
  std::string text = "next " + std::to_string(nextTransaction_) + "\n";
  for (const Pending& p : ledger_) text += "pending " + p.transaction + " " + p.product + "\n";
  return FileSystem::WriteAtomic(LedgerPath(), {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

// A purchase whose product is not in the current catalogue is skipped and stays in the ledger. The
// argument must not refer to an element of ledger_, because the erase below moves elements while
// still comparing against it.
void LocalStoreService::Deliver(const Pending& purchase) {
  const Product* p = WithID(purchase.product);
  if (listener_ == nullptr || p == nullptr) return;
  // The transaction id goes on a copy, so the catalogue's own product keeps an empty one.
  Product delivery = *p;
  delivery.transactionID = purchase.transaction;
  ++delivered_;
  if (listener_->ProcessPurchase(delivery) == PurchaseProcessingResult::Pending) {
    Log::Info("store: a purchase was left pending; it is delivered again at the next start");
    return;
  }
  // Matched by transaction, not product, since the same product can be in the ledger more than
  // once.
  std::erase_if(ledger_, [&](const Pending& e) { return e.transaction == purchase.transaction; });
  WriteLedger();
}

void LocalStoreService::DeliverPendingAgain() {
  ReadLedger();
  // Iterates over a copy because Deliver erases completed purchases from ledger_.
  const std::vector<Pending> again = ledger_;
  for (const Pending& p : again) Deliver(p);
}

const Product* LocalStoreService::WithID(const std::string& id) const {
  if (!initialized_) return nullptr;
  for (const Product& p : products_)
    if (p.definition.id == id) return &p;
  return nullptr;
}

void LocalStoreService::InitiatePurchase(const std::string& id) {
  const Product* p = WithID(id);
  if (listener_ == nullptr || p == nullptr) return;
  if (!p->availableToPurchase) {
    listener_->OnPurchaseFailed(*p, PurchaseFailureReason::ProductUnavailable);
    return;
  }
  // One confirmation at a time: a second request fails and leaves the open panel as it is.
  if (!pending_.empty()) {
    listener_->OnPurchaseFailed(*p, PurchaseFailureReason::ExistingPurchasePending);
    return;
  }
  pending_ = id;
  // Not null here: availableToPurchase is true only for ids that have a listing.
  const Listing* listing = FindListing(id);
  titleLabel_->text = std::string(listing->title);
  priceLabel_->text = p->localizedPriceString;
  confirmPanel_->SetActive(true);
}

// Paid: the purchase is in the ledger before the game hears of it.
void LocalStoreService::OnClickBuy() {
  // Copied first, because CloseConfirm clears pending_.
  const std::string id = pending_;
  // Closed before the listener is called, so a callback that starts another purchase is not
  // refused with ExistingPurchasePending.
  CloseConfirm();
  const Product* p = WithID(id);
  if (listener_ == nullptr || p == nullptr) return;
  // The saved number must be loaded before one is drawn below, or numbering would restart at 1.
  ReadLedger();
  const Pending purchase{"local." + std::to_string(nextTransaction_++) + "." +
                             std::to_string(DateTime::Now().TotalSeconds()),
                         id};
  ledger_.push_back(purchase);
  WriteLedger();
  Deliver(purchase);
}

void LocalStoreService::OnClickCancel() {
  const std::string id = pending_;
  CloseConfirm();
  const Product* p = WithID(id);
  if (listener_ != nullptr && p != nullptr) listener_->OnPurchaseFailed(*p, PurchaseFailureReason::UserCancelled);
}

void LocalStoreService::CloseConfirm() {
  pending_.clear();
  if (confirmPanel_ != nullptr) confirmPanel_->SetActive(false);
}

bool LocalStoreService::ConfirmShowing() const { return confirmPanel_->activeSelf(); }
