// The floor the game is measured against: a bare SDL window, set up as the game sets up its
// own (accelerated renderer with vsync, else any).
//
//   schitalka_floor present WxH   one frame presented, then it sleeps until it is closed
//   schitalka_floor sprite WxH    one sprite moving, a frame each display refresh
//
// With --verbose it prints the wall-clock moment of its first presented frame, as the game does.
#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>

int main(int argc, char** argv) {
    bool animate = argc > 1 && std::strcmp(argv[1], "sprite") == 0;
    int w = 1280, h = 720;
    if (argc > 2 && std::sscanf(argv[2], "%dx%d", &w, &h) != 2) {
        std::fprintf(stderr, "usage: schitalka_floor present|sprite WxH [--verbose]\n");
        return 2;
    }
    bool verbose = argc > 3 && std::strcmp(argv[3], "--verbose") == 0;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "schitalka_floor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* r = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (window && !r) r = SDL_CreateRenderer(window, -1, 0);
    if (!r) {
        std::fprintf(stderr, "schitalka_floor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Texture* sprite = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC, 128, 128);
    static Uint32 pixels[128 * 128];
    for (Uint32& p : pixels) p = 0xe63946ff;
    SDL_UpdateTexture(sprite, nullptr, pixels, 128 * 4);

    bool first = true, running = true;
    Uint64 start = SDL_GetPerformanceCounter();
    while (running) {
        SDL_Event ev;
        if (!animate && !first) {
            if (SDL_WaitEvent(&ev) && ev.type == SDL_QUIT) running = false;
            continue;
        }
        while (SDL_PollEvent(&ev))
            if (ev.type == SDL_QUIT) running = false;
        double t = double(SDL_GetPerformanceCounter() - start) / double(SDL_GetPerformanceFrequency());
        SDL_SetRenderDrawColor(r, 135, 206, 235, 255);
        SDL_RenderClear(r);
        SDL_Rect at{int(w / 2 + std::sin(t * 2) * w / 3) - 64, h / 2 - 64, 128, 128};
        SDL_RenderCopy(r, sprite, nullptr, &at);
        SDL_RenderPresent(r);
        if (first && verbose) {
            timespec now{};
            clock_gettime(CLOCK_REALTIME, &now);
            std::fprintf(stderr, "schitalka: first frame presented at %.3f\n", double(now.tv_sec) + now.tv_nsec / 1e9);
        }
        first = false;
    }
    SDL_DestroyTexture(sprite);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
