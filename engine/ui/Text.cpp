#include "engine/ui/Text.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"

namespace engine {

Text::~Text() = default;

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  SetLayoutDirty();
}

float Text::pixelsPerUnit() const {
  const Canvas* c = canvas();
  return c ? c->scaleFactor() : 1.0f;
}

// The generator's quads go here (and the sizes below come from it).
void Text::OnPopulateMesh(std::vector<UIVertex>& /*out*/) {}
float Text::preferredWidth() const { return 0.0f; }
float Text::preferredHeight() const { return 0.0f; }

bool ReadTemplateField(const nlohmann::json& j, HorizontalWrapMode& out) {
  static const char* const names[] = {"Wrap", "Overflow"};
  return ReadEnumField(j, out, names);
}
bool ReadTemplateField(const nlohmann::json& j, VerticalWrapMode& out) {
  static const char* const names[] = {"Truncate", "Overflow"};
  return ReadEnumField(j, out, names);
}

void RegisterTextTypes() { ARENA_REGISTER_TYPE(Text, Text::DescribeFields(b)); }

}  // namespace engine
