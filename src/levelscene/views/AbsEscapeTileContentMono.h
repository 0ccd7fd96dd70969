#pragma once

#include <set>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "puzzle/model/IEscapeTileContentData.h"
#include "puzzle/seam/IEscapeContentView.h"

namespace platform {
class ShapeRenderer;
}

namespace escape {

class EscapeComponentFactory;
class EscapeMapMono;

// Base of every board content view. A view shows model state and never changes the model. Taps reach it
// only while ClickEnable holds: a view is closed while any of its own reasons is held.
class AbsEscapeTileContentMono : public platform::Component, public IEscapeContentView {
 public:
  using platform::Component::OnCreate;

  // Keeps what it shows of the record; the factory gives colours and models.
  virtual void OnCreate(const IEscapeTileContentData& data, EscapeComponentFactory& factory) = 0;
  virtual void OnLayout(EscapeMapMono& map) = 0;
  virtual int GetContentId() const = 0;
  // The view leaves the map; its object stays.
  virtual void OnRelease() = 0;

  virtual bool ClickEnable() const { return click_enable_; }
  // b false: the reason is held and taps stop; b true: the reason is dropped and taps come back once no
  // reason is held.
  virtual void SetClickEnable(bool b, const std::string& reason);

  void PlayClickEff() override {}
  // Only the man view shows a reveal.
  void PlayUnHidden() override;

  // For reports: the content's kind ("man", "hole", ...) and the shape it is drawn with (null when none).
  virtual std::string_view KindName() const = 0;
  virtual const platform::ShapeRenderer* MainShape() const = 0;

 protected:
  bool click_enable_ = true;
  std::set<std::string> disable_click_reason_;
};

}  // namespace escape
