/*
 * Takes a clip from its URL to playback: Prepare downloads it, the answer is decoded at once or
 * beside the game, and Decoded installs the result. Poll has to run regularly, because work
 * finished in the background is picked up only there. A clip may arrive with its timing alone, in
 * which case Play starts decoding its pictures. Late results are checked against the current URL
 * or clip before they are used.
 */
#include "platform/VideoPlayer.h"

#include <chrono>

#include "platform/HttpClient.h"
#include "platform/Services.h"
#include "platform/Threads.h"

namespace yr {

void VideoPlayer::SetUrl(const std::string& url) {
    Stop();
    if (request_) Services::Http().Cancel(request_);
    request_ = 0;
    // A decode already running is left to finish; Poll drops its clip if the URLs differ by then.
    url_ = url;
    clip_.reset();
    buffered_ = 0.0f;
}

void VideoPlayer::Prepare() {
    if (clip_ || request_ || url_.empty()) return;
    // The callbacks may run after this player is gone, so they test this pointer before touching
    // any member.
    std::weak_ptr<int> alive = alive_;
    const std::string url = url_;
    request_ = Services::Http().Get(
        url,
        [this, alive, url](const HttpResult& result) {
            if (alive.expired() || url != url_) return;
            request_ = 0;
            if (!result.ok) {
                if (failed)
                    failed(result.error.empty() ? "status " + std::to_string(result.status)
                                                : result.error);
                return;
            }
            if (decoder_ && decoder_->DecodesBesideTheGame()) {
                decodingUrl_ = url;
                decoding_ = RunBeside(
                    [decoder = decoder_, bytes = result.body] { return decoder->Decode(bytes); });
                return;
            }
            Decoded(decoder_ ? decoder_->Decode(result.body) : nullptr);
        },
        [this, alive](std::uint64_t received, std::uint64_t total) {
            if (!alive.expired() && total > 0)
                buffered_ = static_cast<float>(received) / static_cast<float>(total);
        });
}

void VideoPlayer::Poll() {
    if (pictures_.valid() &&
        pictures_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        std::vector<PixelBuffer> pictures = pictures_.get();
        // The null test matters: after Stop and SetUrl both pointers are null and would compare
        // equal, leaving no clip to write to.
        if (picturesFor_ && picturesFor_ == clip_) {
            clip_->frames = std::move(pictures);
            ++generation_;
        }
        picturesFor_.reset();
    }
    if (!decoding_.valid() ||
        decoding_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    std::shared_ptr<Clip> clip = decoding_.get();
    if (decodingUrl_ == url_) Decoded(std::move(clip));
}

void VideoPlayer::Decoded(std::shared_ptr<Clip> clip) {
    if (!clip || clip->FrameCount() == 0) {
        if (failed) failed("not a clip");
        return;
    }
    clip_ = std::move(clip);
    ++generation_;
    buffered_ = 1.0f;
    if (prepared) prepared();
}

void VideoPlayer::Play() {
    if (!clip_) return;
    playing_ = true;
    frame_ = 0;
    inFrame_ = 0.0f;
    if (clip_->frames.empty() && clip_->decodePictures && !pictures_.valid()) {
        picturesFor_ = clip_;
        pictures_ = std::async(std::launch::async, clip_->decodePictures);
    }
}

void VideoPlayer::Stop() {
    playing_ = false;
    picturesFor_.reset();
    // Swapping with an empty vector gives the memory back, which clear() need not do. Clips
    // without decodePictures keep their frames, as they could not be decoded again.
    if (clip_ && clip_->decodePictures) std::vector<PixelBuffer>().swap(clip_->frames);
}

void VideoPlayer::Advance(float seconds) {
    if (!playing_ || !clip_) return;
    // One long step may pass several frames: with frames of 0.1 s, a step of 0.25 s moves two on
    // and carries 0.05 s over.
    inFrame_ += seconds;
    while (playing_ && inFrame_ >= clip_->frameSeconds[static_cast<size_t>(frame_)]) {
        inFrame_ -= clip_->frameSeconds[static_cast<size_t>(frame_)];
        if (frame_ + 1 >= clip_->FrameCount()) {
            playing_ = false;  // the last frame stays up
        } else {
            ++frame_;
        }
    }
}

const PixelBuffer* VideoPlayer::FramePictureAt(int frame) const {
    if (!clip_ || clip_->frames.empty() || frame < 0) return nullptr;
    // Wraps past the end: with 10 pictures, frame 12 gives picture 2. The pointer leads into the
    // clip, so it does not outlast a change or release of its pictures.
    return &clip_->frames[static_cast<size_t>(frame) % clip_->frames.size()];
}

}  // namespace yr
