#include <cstdio>

int main() {
  std::printf("{\"event\":\"start\"}\n");
  return 0;
}
