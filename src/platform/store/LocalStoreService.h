#pragma once
// The store as a player meets it, played locally: initialisation that answers after a
// short delay (or fails when offline), and a purchase that asks the player to confirm in a
// panel showing the product and its price, then delivers on Buy or fails on Cancel.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "platform/store/StoreBehaviour.h"
#include "platform/store/StoreController.h"
#include "platform/store/StoreExtensionProvider.h"
#include "platform/store/StoreService.h"

class GameObject;
class Text;

class LocalStoreService : public Component, public StoreService, public StoreController, public StoreExtensionProvider {
 public:
  static inline LocalStoreService* instance = nullptr;

  static void SetBehaviour(StoreBehaviour behaviour);
  static StoreBehaviour Behaviour();
  // Builds the stand-in with its canvas and confirmation panel, kept across scene loads.
  static LocalStoreService* Create();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  // The engine ending frees objects without OnDestroy; the instance must not outlive them.
  ~LocalStoreService() override;

  void Initialize(StoreListener* listener, const std::vector<ProductDefinition>& products) override;
  void RemoveListener(StoreListener* listener) override;
  const Product* WithID(const std::string& id) const override;
  void InitiatePurchase(const std::string& id) override;

  // The confirmation panel's buttons.
  void OnClickBuy();
  void OnClickCancel();

  bool ConfirmShowing() const;
  bool Initialized() const { return initialized_; }
  // Purchases delivered so far (for the dump and tests).
  int DeliveredCount() const { return delivered_; }
  // Purchases paid for and not yet confirmed by the game: kept in the ledger file and
  // delivered again at the next start, as a real store does.
  size_t PendingCount() const { return ledger_.size(); }
  static std::string LedgerPath();

 private:
  struct Pending {
    std::string transaction;
    std::string product;
  };
  void BuildPanel();
  void AnswerInitialize();
  void CloseConfirm();
  void ReadLedger();
  bool WriteLedger();
  // Hands one paid purchase to the game; it leaves the ledger once the game says Complete.
  void Deliver(const Pending& purchase);
  void DeliverPendingAgain();

  StoreListener* listener_ = nullptr;
  std::vector<Product> products_;
  float initLeft_ = 0;
  bool initializing_ = false;
  bool initialized_ = false;
  std::string pending_;  // the product being confirmed
  int delivered_ = 0;
  std::vector<Pending> ledger_;
  bool ledgerRead_ = false;
  long nextTransaction_ = 1;

  GameObject* confirmPanel_ = nullptr;
  Text* titleLabel_ = nullptr;
  Text* priceLabel_ = nullptr;
};
