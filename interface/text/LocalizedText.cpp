/*
 * Puts the translation of Term into the Text beside it, first at Start and then on each language
 * event, until OnDestroy ends the subscription.
 */
#include "interface/text/LocalizedText.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "interface/text/UIText.h"
#include "run_model/events/EventHelper.h"

void LocalizedText::Start() {
  Refresh();
  EventHelper::onLanguageChanged.Add(this, &LocalizedText::Refresh);
}

void LocalizedText::OnDestroy() {
  // Nothing when Start never ran.
  EventHelper::onLanguageChanged.Remove(this, &LocalizedText::Refresh);
}

void LocalizedText::Refresh() {
  // Without a Text nothing is looked up, so no missing translation is logged.
  if (auto* text = gameObject()->GetComponent<engine::Text>())
    text->SetText(TranslateForUI(Term, "LocalizedText on \"" + name() + "\""));
}

void RegisterLocalizedTextTypes() { ARENA_REGISTER_TYPE(LocalizedText, ARENA_FIELD(Term)); }
