#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// The watch-ads dialog: offers a reward for a number of rewarded videos and
// shows the progress. Its object is shown by `InitADData` and hidden by no.
class ADBuyUI : public engine::Component {
 public:
  engine::Ref<engine::Text> ADLookCount;  // videos watched / videos needed
  engine::Ref<engine::Text> UseCount;     // uses left / uses allowed

  // Shows the dialog with a new pair of answers (replacing the earlier pair)
  // and writes both texts.
  void InitADData(int needadCount, int lookadCount, int leftCount, int useCount, std::function<void()> yes,
                  std::function<void()> no);
  // Writes the two texts only.
  void UpdateADText(int needadCount, int lookadCount, int leftCount, int useCount);

  // The two buttons. Yes keeps the dialog open; no hides it before its
  // answer runs, so the answer may show the dialog again.
  void OnClickYes();
  void OnClickNo();

  void Hide();
  bool IsShow() const;

 private:
  std::function<void()> m_Yes, m_No;
};
