#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// The folder of the running program's executable (empty when it cannot be
// told).
std::filesystem::path ExecutableDir();

// A folder a program reads at run time, never a path fixed at build time: the
// directory named by the environment variable `env` when it is set, else
// `name` beside the executable (the build places it there). When neither is a
// folder it logs an error naming the variable and the places it looked, and
// returns the last of them so file reads name the paths they tried.
std::filesystem::path FindRuntimeFolder(const char* env, std::string_view name);
// The same choice from given inputs (`envValue` null when the variable is unset).
std::filesystem::path FindRuntimeFolder(const char* env, const char* envValue, const std::filesystem::path& exeDir,
                                        std::string_view name);

}  // namespace engine
