#pragma once

namespace platform {

struct PointerEventData;

// Interfaces a Component implements to receive the pointer. A press goes to the nearest object, from the
// object hit upwards, with an active and enabled pointer-down handler; the release and a cancel go to that
// same object; a click follows when the release lands under the same click handler as the press did.

class IPointerDownHandler {
 public:
  virtual void OnPointerDown(PointerEventData& event) = 0;

 protected:
  ~IPointerDownHandler() = default;
};

class IPointerUpHandler {
 public:
  virtual void OnPointerUp(PointerEventData& event) = 0;

 protected:
  ~IPointerUpHandler() = default;
};

class IPointerClickHandler {
 public:
  virtual void OnPointerClick(PointerEventData& event) = 0;

 protected:
  ~IPointerClickHandler() = default;
};

// The press ended without a release: the system took the touch away.
class IPointerCancelHandler {
 public:
  virtual void OnPointerCancel(PointerEventData& event) = 0;

 protected:
  ~IPointerCancelHandler() = default;
};

// A held pointer that moved at least PointerInput::kDragThreshold pixels drags the nearest drag handler from
// the object hit upwards: begin once, then every move, then end at the release or cancel. A press whose
// pointer-down went elsewhere is released there and gives no click.
class IBeginDragHandler {
 public:
  virtual void OnBeginDrag(PointerEventData& event) = 0;

 protected:
  ~IBeginDragHandler() = default;
};

class IDragHandler {
 public:
  virtual void OnDrag(PointerEventData& event) = 0;

 protected:
  ~IDragHandler() = default;
};

class IEndDragHandler {
 public:
  virtual void OnEndDrag(PointerEventData& event) = 0;

 protected:
  ~IEndDragHandler() = default;
};

}  // namespace platform
