#include "WidgetTestScene.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerInput.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

class InputFieldTest : public ::testing::Test {
 protected:
  InputFieldTest() : input(scene.engine) {
    GameObject& layer = scene.AddLayer("Layer", 10);
    for (int i = 0; i < 2; ++i) {
      Image& image = scene.AddImage(layer, "Field" + std::to_string(i), {0, 100.0 * i, 300, 80});
      InputField* field = image.GetGameObject().AddComponent<InputField>();
      fields.push_back(field);
    }
    GameObject& text = scene.engine.CreateObject("Text", &fields[0]->GetGameObject());
    GameObject& hint = scene.engine.CreateObject("Hint", &fields[0]->GetGameObject());
    fields[0]->SetTextLabel(text.AddComponent<Label>());
    fields[0]->SetPlaceholder(hint.AddComponent<Label>());
    fields[0]->AddValueChanged([this](const std::string& value) { heard.push_back("value " + value); });
    fields[0]->AddEndEdit([this](const std::string& value) { heard.push_back("end " + value); });
  }

  void Tap(double y) {
    input.Enqueue(PointerEventKind::Down, {10, y});
    input.Enqueue(PointerEventKind::Up, {10, y});
    scene.engine.Step(0.0);
  }

  testing::UiTestScene scene;
  PointerInput input;
  std::vector<InputField*> fields;
  std::vector<std::string> heard;
};

TEST_F(InputFieldTest, TapFocusesTypingEditsAndAnotherFieldEndsTheEdit) {
  fields[0]->InsertText("ignored while unfocused");
  Tap(10);
  ASSERT_EQ(InputField::Focused(scene.engine), fields[0]);
  fields[0]->InsertText("h\xC3\xA9");
  fields[0]->DeleteBackward();
  EXPECT_EQ(testing::Find<Label>(fields[0]->GetGameObject(), "Text").Text(), "h");
  EXPECT_FALSE(testing::Find(fields[0]->GetGameObject(), "Hint").ActiveSelf());
  Tap(110);
  EXPECT_EQ(InputField::Focused(scene.engine), fields[1]);
  EXPECT_EQ(heard, (std::vector<std::string>{"value h\xC3\xA9", "value h", "end h"}));
}

TEST_F(InputFieldTest, LimitAndContentTypeFilterWhatIsTyped) {
  struct Case {
    InputContentType type;
    int limit;
    const char* typed;
    const char* kept;
  };
  const Case cases[] = {
      {InputContentType::Standard, 0, "a\nb", "ab"},
      {InputContentType::Standard, 3, "\xE4\xBD\xA0\xE5\xA5\xBD!?", "\xE4\xBD\xA0\xE5\xA5\xBD!"},
      {InputContentType::IntegerNumber, 0, "-1-2x3", "-123"},
      {InputContentType::DecimalNumber, 0, "1.2.3", "1.23"},
  };
  for (const Case& c : cases) {
    fields[1]->SetText("");
    fields[1]->SetContentType(c.type);
    fields[1]->SetCharacterLimit(c.limit);
    fields[1]->ActivateInputField();
    fields[1]->InsertText(c.typed);
    EXPECT_EQ(fields[1]->Text(), c.kept) << c.typed;
  }
}

TEST_F(InputFieldTest, SubmitAndDisablingEndTheEditOnce) {
  fields[0]->ActivateInputField();
  fields[0]->Submit();
  fields[0]->Submit();
  fields[0]->ActivateInputField();
  fields[0]->GetGameObject().SetActive(false);
  EXPECT_EQ(heard, (std::vector<std::string>{"end ", "end "}));
  fields[0]->SetInteractable(false);
  fields[0]->GetGameObject().SetActive(true);
  fields[0]->ActivateInputField();
  EXPECT_FALSE(fields[0]->IsFocused());
}

}  // namespace
}  // namespace platform
