#pragma once

#include <string>

#include "engine/core/TestReset.h"
#include "engine/task/Task.h"
#include "run_model/data/AssetDatabase.h"
#include "run_model/data/DataAsset.h"

// A data-asset singleton: the asset of type T, loaded on first use from the
// data file at "Singletons/" + T's name and kept for the life of the process.
// T names itself with `static constexpr const char* TypeName`.
template <class T>
class SignletonsDataBase : public DataAsset {
 public:
  static std::string Path() { return std::string("Singletons/") + T::TypeName; }

  // The asset, loaded first when needed; null when the data holds no such asset
  // (or while an asynchronous load runs). A failed load is tried (and logged)
  // once: callers ask on every frame.
  static T* Instance() {
    if (m_instance == nullptr && !isCaching && !m_missing) Load();
    return m_instance;
  }

  // A timed sequence that loads the asset without holding up the frame that
  // asks for it: the read is made at the next frame. While it waits, Instance
  // answers null. Start it with a component's StartCoroutine.
  static engine::Task AsyncLoadData() {
    if (m_instance != nullptr) co_return;
    isCaching = true;
    co_await engine::NextFrame();
    if (m_instance == nullptr && !m_missing) Load();
    isCaching = false;
  }

 protected:
  static inline T* m_instance = nullptr;
  static inline bool isCaching = false;

 private:
  static void Load() {
    RegisterReset();
    m_instance = dynamic_cast<T*>(AssetDatabase::LoadRoot(Path(), T::TypeName));
    m_missing = m_instance == nullptr;
  }

  static inline bool m_missing = false;

  // The loaded asset belongs to the asset database, which the test reset
  // empties; forget it at the same time.
  static void RegisterReset() {
    static bool registered = (engine::RegisterReset([] {
                                m_instance = nullptr;
                                isCaching = false;
                                m_missing = false;
                              }),
                              true);
    (void)registered;
  }
};
