/*
 * Builds widgets in layers: Node creates the object and copies the box into its RectTransform,
 * Picture adds an Image to a node, and the larger builders add their own component and children on
 * top. A parent is made before its children, because each object is attached as it is created. The
 * builders return the component callers are likely to adjust next, except CanvasRoot, which
 * returns the object.
 */
#include "engine/ui/UiFactory.h"

#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

UiFactory::Box UiFactory::Box::At(Vector2 position, Vector2 size, Vector2 anchor) {
  Box b;
  b.anchorMin = b.anchorMax = anchor;
  b.position = position;
  b.size = size;
  return b;
}

UiFactory::Box UiFactory::Box::Stretch(Vector2 anchorMin, Vector2 anchorMax) {
  Box b;
  b.anchorMin = anchorMin;
  b.anchorMax = anchorMax;
  // Replaces the default 100 by 100, which would otherwise be added to the span between the
  // anchors.
  b.size = {0, 0};
  return b;
}

GameObject* UiFactory::CanvasRoot(std::string name, int sortingOrder) {
  GameObject* go = GameObject::Create(std::move(name));
  go->AddComponent<RectTransform>()->StretchToParent();
  go->AddComponent<Canvas>()->sortingOrder = sortingOrder;
  return go;
}

RectTransform* UiFactory::Node(Transform* parent, std::string name, const Box& box) {
  GameObject* go = GameObject::Create(std::move(name), parent);
  auto* rt = go->AddComponent<RectTransform>();
  rt->anchorMin = box.anchorMin;
  rt->anchorMax = box.anchorMax;
  rt->anchoredPosition = box.position;
  rt->sizeDelta = box.size;
  rt->pivot = box.pivot;
  return rt;
}

Image* UiFactory::Panel(Transform* parent, std::string name, Vector2 anchorMin, Vector2 anchorMax, Color color,
                        const Sprite* sprite) {
  Image* image = Picture(parent, std::move(name), Box::Stretch(anchorMin, anchorMax), sprite, color);
  // Without a sprite the image keeps its default type, as there is nothing to slice.
  if (sprite != nullptr) image->type = Image::Type::Sliced;
  return image;
}

Image* UiFactory::Picture(Transform* parent, std::string name, const Box& box, const Sprite* sprite, Color color) {
  auto* image = Node(parent, std::move(name), box)->gameObject()->AddComponent<Image>();
  image->sprite = sprite;
  image->color = color;
  return image;
}

Text* UiFactory::Label(Transform* parent, std::string name, const Box& box, std::string text, float fontSize,
                       TextAlign align, Color color) {
  auto* label = Node(parent, std::move(name), box)->gameObject()->AddComponent<Text>();
  label->text = std::move(text);
  label->fontSize = fontSize;
  label->alignment = align;
  label->color = color;
  label->raycastTarget = false;
  return label;
}

Button* UiFactory::ButtonWithLabel(Transform* parent, std::string name, const Box& box, std::string label,
                                   float fontSize, const Sprite* sprite, std::function<void()> onClick) {
  Image* image = Picture(parent, std::move(name), box, sprite);
  Transform* t = &image->transform();
  auto* button = image->gameObject()->AddComponent<Button>();
  button->targetGraphic = image;
  // An empty callback is not added as a listener.
  if (onClick) button->onClick.AddListener(std::move(onClick));
  // The label covers the whole button, but Label turns its raycastTarget off, so a tap on the
  // words reaches the image beneath.
  Label(t, "Text", Box::Stretch(), std::move(label), fontSize);
  return button;
}

// The slider's minValue stays 0, so with maxValue 10 a value of 4 puts the right edge of the fill
// at 0.4 of the background.
Slider* UiFactory::Bar(Transform* parent, std::string name, const Box& box, Color back, Color fill, float maxValue) {
  Image* background = Picture(parent, std::move(name), box, nullptr, back);
  background->raycastTarget = false;
  Image* fillImage = Picture(&background->transform(), "Fill", Box::Stretch(), nullptr, fill);
  fillImage->raycastTarget = false;
  auto* slider = background->gameObject()->AddComponent<Slider>();
  slider->interactable = false;
  // Set after the slider is added; if OnEnable has already run by then, it found no fill to move,
  // and LateUpdate puts the anchors right.
  slider->fillRect = fillImage->rectTransform();
  slider->maxValue = maxValue;
  return slider;
}

ScrollSnap* UiFactory::SnapView(Transform* parent, std::string name, const Box& box, int panels) {
  // Fully transparent, so it shows nothing; raycastTarget is left alone here, unlike in Bar,
  // because this image is what touches land on.
  Image* view = Picture(parent, std::move(name), box, nullptr, Color::clear());
  RectTransform* content = Node(&view->transform(), "Content", Box::Stretch());
  // Every panel starts stretched over the same content rectangle, with no offset between them set
  // here. A count of zero or less leaves the content empty.
  for (int i = 0; i < panels; ++i) Node(&content->transform(), "Panel" + std::to_string(i), Box::Stretch());
  auto* snap = view->gameObject()->AddComponent<ScrollSnap>();
  snap->content = content;
  return snap;
}
