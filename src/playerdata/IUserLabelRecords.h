#pragma once

#include <string>

namespace escape {

// The player-record values the labels are made of. Start-up hands over one that reads the records.
class IUserLabelRecords {
public:
  virtual ~IUserLabelRecords() = default;
  // GiftStalls.
  virtual int PurchasePoint() const = 0;
  virtual int TotalPurchasePoint() const = 0;
  // GameUser.
  virtual bool IsSubscriber() const = 0;
  virtual int ResurrectionTimes() const = 0;
  virtual int Level() const = 0;
  virtual bool NoAd() const = 0;
  // UserTrack; BuyInterval is a local "yyyyMMddHHmmss" time or empty.
  virtual std::string BuyInterval() const = 0;
  virtual float PayTotalMoney() const = 0;
  virtual int BuyNum() const = 0;
};

}  // namespace escape
