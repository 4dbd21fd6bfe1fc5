// The desktop window: SDL2 draws the frame's lists into a texture the size of the screen,
// shows it, and turns the window's events into the game's input events. Text is drawn with
// SDL2_ttf from the very face file the game measured it with; sprites and screenshots are
// PNG files through SDL2_image.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/WindowModule.h"

namespace sv {
namespace {

// Owns the SDL window, its renderer and all textures and fonts made for them. After Open, a frame
// is BeginFrame, then Submit, then EndFrame: drawing goes into an off-screen texture that is
// copied to the window at the end. Pictures, fonts and rendered texts are kept between frames in
// maps that own them, and texts are the only ones dropped while the window lives.
class SdlWindow final : public IWindow {
public:
    // Textures belong to the renderer and the renderer to the window, so they go in that order.
    // The null checks also let this clean up after an Open that stopped halfway.
    ~SdlWindow() override {
        for (auto& [key, entry] : texts_) {
            SDL_DestroyTexture(entry.texture);
        }
        for (auto& [key, font] : fonts_) {
            TTF_CloseFont(font);
        }
        for (auto& [file, texture] : pictures_) {
            if (texture != nullptr) {
                SDL_DestroyTexture(texture);
            }
        }
        if (frame_ != nullptr) {
            SDL_DestroyTexture(frame_);
        }
        if (renderer_ != nullptr) {
            SDL_DestroyRenderer(renderer_);
        }
        if (window_ != nullptr) {
            SDL_DestroyWindow(window_);
        }
        // SDL itself stays up until the process ends: quitting would unload the display
        // libraries it opened while their allocations are still reported by leak checks.
    }

    // On failure the parts already made stay in the members for the destructor to free, so the
    // caller has just to delete the object.
    bool Open(const WindowOptions& options, std::string& error) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            return Fail("SDL could not start video: ", error);
        }
        if (TTF_Init() != 0) {
            return Fail("SDL_ttf could not start: ", error);
        }
        // IMG_Init returns the formats that are ready as bits, so the PNG bit is tested rather
        // than the whole value.
        if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
            return Fail("SDL_image has no PNG support: ", error);
        }
        window_ = SDL_CreateWindow(options.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   options.width, options.height, SDL_WINDOW_RESIZABLE);
        if (window_ == nullptr) {
            return Fail("no window: ", error);
        }
        // Frames are drawn into a texture, so the accelerated renderer is asked for target
        // support. Where there is none, the software renderer takes over.
        renderer_ = SDL_CreateRenderer(window_, -1,
                                       SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (renderer_ == nullptr) {
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        }
        if (renderer_ == nullptr) {
            return Fail("no renderer: ", error);
        }
        // Triangles without a texture blend by the renderer's own mode; without this their alpha
        // would have no effect.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_GetRendererOutputSize(renderer_, &drawWidth_, &drawHeight_);
        return true;
    }

    int drawWidth() const override { return drawWidth_; }
    int drawHeight() const override { return drawHeight_; }

    // The frame texture is made anew only when the requested size changes. It stays the render
    // target until EndFrame, so the lists submitted in between land in it.
    void BeginFrame(int width, int height) override {
        if (frame_ == nullptr || width != frameWidth_ || height != frameHeight_) {
            if (frame_ != nullptr) {
                SDL_DestroyTexture(frame_);
            }
            frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_TARGET, width, height);
            frameWidth_ = width;
            frameHeight_ = height;
        }
        SDL_SetRenderTarget(renderer_, frame_);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_RenderClear(renderer_);
        // Also the clock by which cached texts age.
        ++frameNumber_;
    }

    void Submit(const DrawList& list) override {
        // Clips left open by an earlier list must not cut into this one.
        clips_.clear();
        // Commands are carried out strictly in list order, since later ones paint over earlier
        // ones and clips apply to what stands between their push and pop.
        for (const DrawCommand& command : list.commands()) {
            switch (command.kind) {
                case DrawKind::Triangles: DrawTriangles(list, command); break;
                case DrawKind::Text: DrawTextRun(list, list.texts()[command.first]); break;
                case DrawKind::PushClip: PushClip(command.clip); break;
                case DrawKind::PopClip: PopClip(); break;
            }
        }
        SDL_RenderSetClipRect(renderer_, nullptr);
        EvictUnusedTexts();
    }

    void EndFrame() override {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        // The whole frame is stretched over the whole window, so a frame of another size still
        // fills it. The texture keeps its contents, which lets SaveScreenshot run after the frame
        // was shown.
        SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
    }

    // Reads the frame texture rather than the window, whose contents are not dependable once
    // presented.
    bool SaveScreenshot(const std::string& path, std::string& error) override {
        if (frame_ == nullptr) {
            error = "no frame has been drawn yet";
            return false;
        }
        SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, frameWidth_, frameHeight_, 32,
                                                           SDL_PIXELFORMAT_ABGR8888);
        if (shot == nullptr) {
            error = SDL_GetError();
            return false;
        }
        // Reading works on the current target, so the frame is selected for the read and the
        // window afterwards. More drawing into the frame then needs a new BeginFrame.
        SDL_SetRenderTarget(renderer_, frame_);
        const int read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888,
                                              shot->pixels, shot->pitch);
        SDL_SetRenderTarget(renderer_, nullptr);
        // The file is written only if the read worked. SDL_image reports through SDL's error text,
        // so one message covers both failures.
        const bool saved = read == 0 && IMG_SavePNG(shot, path.c_str()) == 0;
        if (!saved) {
            error = SDL_GetError();
        }
        SDL_FreeSurface(shot);
        return saved;
    }

    // Empties SDL's queue and appends to `events` without clearing it.
    void Poll(std::vector<InputEvent>& events) override {
        SDL_Event e;
        while (SDL_PollEvent(&e) != 0) {
            switch (e.type) {
                case SDL_QUIT: events.push_back({InputEventKind::Quit}); break;
                case SDL_MOUSEBUTTONDOWN:
                case SDL_MOUSEBUTTONUP:
                    if (e.button.button == SDL_BUTTON_LEFT) {
                        // Remembers whether the left button is held, so that motion is reported
                        // only during a drag.
                        pressed_ = e.type == SDL_MOUSEBUTTONDOWN;
                        events.push_back(Pointer(pressed_ ? InputEventKind::PointerDown
                                                          : InputEventKind::PointerUp,
                                                 e.button.x, e.button.y));
                    }
                    break;
                case SDL_MOUSEMOTION:
                    if (pressed_) {
                        events.push_back(
                            Pointer(InputEventKind::PointerMove, e.motion.x, e.motion.y));
                    }
                    break;
                case SDL_KEYDOWN: {
                    InputEvent key{InputEventKind::KeyDown};
                    // Two keys are told apart and the rest arrive as Other. Repeats of a held key
                    // come through as further KeyDown events.
                    key.key = e.key.keysym.sym == SDLK_ESCAPE ? InputKey::Escape
                              : e.key.keysym.sym == SDLK_F12  ? InputKey::F12
                                                              : InputKey::Other;
                    events.push_back(key);
                    break;
                }
                case SDL_WINDOWEVENT:
                    if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                        // Only the reported draw size changes here. The frame texture follows when
                        // the caller passes the new size to BeginFrame.
                        SDL_GetRendererOutputSize(renderer_, &drawWidth_, &drawHeight_);
                        InputEvent resize{InputEventKind::Resize};
                        resize.width = drawWidth_;
                        resize.height = drawHeight_;
                        events.push_back(resize);
                    }
                    break;
                default: break;
            }
        }
    }

private:
    // One rendered string, with its size in pixels and the frame it was last drawn in, which
    // EvictUnusedTexts compares with the current one.
    struct TextEntry {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        long long lastFrame = 0;
    };

    // Returns false so that callers can report and leave in one statement. Must be called before
    // another SDL call replaces the error text.
    static bool Fail(const char* what, std::string& error) {
        error = std::string(what) + SDL_GetError();
        return false;
    }

    InputEvent Pointer(InputEventKind kind, int x, int y) const {
        int windowWidth = 1;
        int windowHeight = 1;
        SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
        // Mouse positions come in window units, while the game works in frame pixels, and the two
        // can differ after a resize. Before the first BeginFrame the frame size is 0, so it is
        // raised to 1.
        const PointerMapping mapping{windowWidth, windowHeight, std::max(1, frameWidth_),
                                     std::max(1, frameHeight_)};
        InputEvent event{kind};
        mapping.ToScreen(static_cast<float>(x), static_cast<float>(y), event.x, event.y);
        return event;
    }

    // Screen y runs up, the frame's rows run down.
    float FlipY(float y) const { return static_cast<float>(frameHeight_) - y; }

    void DrawTriangles(const DrawList& list, const DrawCommand& command) {
        // The buffer is a member so that its memory is reused from one command to the next.
        vertices_.resize(command.count);
        const DrawVertex* from = list.vertices().data() + command.first;
        for (std::uint32_t i = 0; i < command.count; ++i) {
            const DrawVertex& v = from[i];
            // Positions are turned upside down for SDL; the texture coordinates pass through
            // unchanged.
            vertices_[i] = {{v.position.x, FlipY(v.position.y)},
                            {v.color.r, v.color.g, v.color.b, v.color.a},
                            {v.uv.x, v.uv.y}};
        }
        // A negative texture index means plain coloured triangles.
        SDL_Texture* texture =
            command.texture >= 0 ? Picture(list.textures()[command.texture]) : nullptr;
        // Without an index array SDL takes the vertices three by three.
        SDL_RenderGeometry(renderer_, texture, vertices_.data(),
                           static_cast<int>(vertices_.size()), nullptr, 0);
    }

    SDL_Texture* Picture(const std::string& file) {
        const auto it = pictures_.find(file);
        if (it != pictures_.end()) {
            return it->second;
        }
        SDL_Texture* texture = IMG_LoadTexture(renderer_, file.c_str());
        if (texture == nullptr) {
            std::fprintf(stderr, "stormvale window: cannot read %s: %s\n", file.c_str(),
                         IMG_GetError());
        } else {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        }
        // A failed load is stored as null too, so the file is tried and reported once, and its
        // triangles are drawn in plain colour from then on.
        pictures_.emplace(file, texture);
        return texture;
    }

    TTF_Font* FontAt(const std::string& file, int pixels) {
        // A TTF_Font is opened at one size, so the size is part of the key: the same file at 18
        // and 24 pixels makes two entries.
        const std::string key = file + '#' + std::to_string(pixels);
        if (const auto it = fonts_.find(key); it != fonts_.end()) {
            return it->second;
        }
        TTF_Font* font = TTF_OpenFont(file.c_str(), pixels);
        if (font == nullptr) {
            std::fprintf(stderr, "stormvale window: cannot open font %s: %s\n", file.c_str(),
                         TTF_GetError());
        }
        // Null is remembered as well, which keeps a missing font from being opened and reported
        // again each frame.
        fonts_.emplace(key, font);
        return font;
    }

    void DrawTextRun(const DrawList& list, const DrawText& text) {
        // Rounded to whole pixels, as fonts are opened at whole sizes: 17.6 becomes 18, and
        // anything tiny becomes 1.
        const int pixels = std::max(1, static_cast<int>(text.pixelSize + 0.5f));
        // Font, size and text make the key, such as 0#18#Gold. The colour is left out, because one
        // white texture serves them all.
        std::string key = std::to_string(text.font) + '#' + std::to_string(pixels) + '#';
        key += text.utf8;
        auto it = texts_.find(key);
        if (it == texts_.end()) {
            TTF_Font* font = FontAt(list.fonts()[text.font], pixels);
            if (font == nullptr) {
                return;
            }
            // Rendered in white, so that the colour modulation below yields exactly the wanted
            // colour.
            SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.utf8.c_str(), {255, 255, 255, 255});
            if (surface == nullptr) {
                return;
            }
            TextEntry entry{SDL_CreateTextureFromSurface(renderer_, surface), surface->w,
                            surface->h};
            // The texture has its own copy of the pixels, so the surface can go at once.
            SDL_FreeSurface(surface);
            it = texts_.emplace(std::move(key), entry).first;
        }
        TextEntry& entry = it->second;
        // Marks the text as in use, which keeps it from being evicted.
        entry.lastFrame = frameNumber_;
        SDL_SetTextureColorMod(entry.texture, text.color.r, text.color.g, text.color.b);
        SDL_SetTextureAlphaMod(entry.texture, text.color.a);
        // The flipped y is the upper edge of the text, and SDL lays the height out downwards from
        // there. The size is that of the rendered texture, so the glyphs are not scaled.
        const SDL_FRect place{text.topLeft.x, FlipY(text.topLeft.y), static_cast<float>(entry.width),
                              static_cast<float>(entry.height)};
        SDL_RenderCopyF(renderer_, entry.texture, nullptr, &place);
    }

    // Texts not drawn for a while go, so changing counters do not pile up textures.
    void EvictUnusedTexts() {
        // The sweep runs on every 120th frame. On frame 240 a text last drawn on frame 179 goes,
        // being 61 frames old, while one drawn on frame 180 stays.
        if (frameNumber_ % 120 != 0) {
            return;
        }
        for (auto it = texts_.begin(); it != texts_.end();) {
            if (frameNumber_ - it->second.lastFrame > 60) {
                SDL_DestroyTexture(it->second.texture);
                // Erasing invalidates the iterator, so the loop goes on from the one that erase
                // returns.
                it = texts_.erase(it);
            } else {
                ++it;
            }
        }
    }

    // The rectangle starts at its lower edge, while SDL wants the upper one: in a frame 960 high,
    // y 100 with height 200 gives a top of 960 - 300 = 660.
    void PushClip(const DrawRect& r) {
        SDL_Rect rect{static_cast<int>(r.x), static_cast<int>(FlipY(r.y + r.height)),
                      static_cast<int>(r.width + 0.5f), static_cast<int>(r.height + 0.5f)};
        if (!clips_.empty()) {
            SDL_Rect inside{};
            // A nested clip is cut to the one around it, so a child cannot draw outside its outer
            // mask. Without overlap the clip becomes empty, and so do those nested inside it.
            if (SDL_IntersectRect(&rect, &clips_.back(), &inside) == SDL_FALSE) {
                inside = {rect.x, rect.y, 0, 0};
            }
            rect = inside;
        }
        clips_.push_back(rect);
        ApplyClip();
    }

    void PopClip() {
        if (!clips_.empty()) {
            clips_.pop_back();
        }
        // Brings back the surrounding clip, or none when the stack is empty.
        ApplyClip();
    }

    void ApplyClip() {
        if (clips_.empty()) {
            SDL_RenderSetClipRect(renderer_, nullptr);
        } else if (clips_.back().w <= 0 || clips_.back().h <= 0) {
            // An empty clip: SDL would take a zero-sized rect as none at all.
            const SDL_Rect outside{-2, -2, 1, 1};
            // One pixel outside the frame, so nothing drawn under it shows.
            SDL_RenderSetClipRect(renderer_, &outside);
        } else {
            SDL_RenderSetClipRect(renderer_, &clips_.back());
        }
    }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    // The off-screen picture. Its size is kept apart from the draw size below, which follows the
    // window.
    SDL_Texture* frame_ = nullptr;
    int frameWidth_ = 0;
    int frameHeight_ = 0;
    int drawWidth_ = 0;
    int drawHeight_ = 0;
    long long frameNumber_ = 0;
    bool pressed_ = false;
    std::vector<SDL_Vertex> vertices_;
    // Already intersected with their parents, so the last one alone is the clip in force.
    std::vector<SDL_Rect> clips_;
    // Keyed by file path; null marks a file that could not be loaded.
    std::unordered_map<std::string, SDL_Texture*> pictures_;
    std::unordered_map<std::string, TTF_Font*> fonts_;
    std::unordered_map<std::string, TextEntry> texts_;
};

}  // namespace
}  // namespace sv

extern "C" {

// Exported unmangled, as the loader finds it by the name in kCreateWindowSymbol. The caller owns
// the result and hands it back to StormvaleDestroyWindow.
__attribute__((visibility("default"))) sv::IWindow* StormvaleCreateWindow(
    const sv::WindowOptions* options, char* error, int errorSize) {
    auto* window = new sv::SdlWindow();
    std::string reason;
    if (!window->Open(*options, reason)) {
        // Frees whatever Open had managed to create. The reason was copied into a string
        // beforehand, so the clean-up cannot change it.
        delete window;
        // Cut to the caller's buffer, with the closing zero included in `errorSize`.
        std::snprintf(error, static_cast<std::size_t>(errorSize), "%s", reason.c_str());
        return nullptr;
    }
    return window;
}

// The window is deleted in the module that allocated it, so both sides use the same allocator. The
// virtual destructor leads from IWindow to SdlWindow's clean-up, and null is ignored.
__attribute__((visibility("default"))) void StormvaleDestroyWindow(sv::IWindow* window) {
    delete window;
}
}
