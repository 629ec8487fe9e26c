// The game's window. Until the window layer lands this starts nothing but says how to reach the game.

#include <cstdio>

int main() {
    std::puts("Brenlow Tambrel: the window is not built yet; run build/tools/bridge/brenlow-tambrel-bridge");
    return 0;
}
