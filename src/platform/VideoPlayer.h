#pragma once
#include <functional>
#include <future>
#include <memory>
#include <string>

#include "platform/ClipDecoder.h"

namespace yr {

// Streams an advert clip from a URL (http, https or file) and plays it. The download never
// holds up a frame; a clip that cannot be fetched or decoded is simply never prepared.
class VideoPlayer {
  public:
    explicit VideoPlayer(std::shared_ptr<ClipDecoder> decoder) : decoder_(std::move(decoder)) {}

    void SetUrl(const std::string& url);
    const std::string& Url() const { return url_; }
    void Prepare();
    // Takes in a clip decoded beside the game; called by the owner every frame.
    void Poll();
    bool IsPrepared() const { return clip_ != nullptr; }
    bool Loading() const { return request_ != 0; }
    // Download progress while preparing, 0 … 1.
    float Buffered() const { return buffered_; }
    void Play();  // a clip's pictures left for its playing are decoded beside the game
    void Stop();  // and let go again
    bool IsPlaying() const { return playing_; }
    // Advances playback by one frame's time; called by the owner every frame.
    void Advance(float seconds);
    int CurrentFrame() const { return frame_; }
    int FrameCount() const { return clip_ ? clip_->FrameCount() : 0; }
    // The picture of the current frame, or nullptr when the clip has only its timing (or its
    // pictures are still being decoded).
    const PixelBuffer* FramePicture() const { return FramePictureAt(frame_); }
    const PixelBuffer* FramePictureAt(int frame) const;
    // Counts the clips prepared and their pictures decoded, so that pictures of an earlier
    // clip (or none) are never taken for this one's.
    int Generation() const { return generation_; }

    std::function<void()> prepared;
    std::function<void(const std::string&)> failed;

  private:
    std::shared_ptr<ClipDecoder> decoder_;
    std::string url_;
    void Decoded(std::shared_ptr<Clip> clip);

    std::shared_ptr<Clip> clip_;
    std::future<std::shared_ptr<Clip>> decoding_;
    std::future<std::vector<PixelBuffer>> pictures_;
    std::shared_ptr<Clip> picturesFor_;  // the clip they are decoded for, while it plays
    std::string decodingUrl_;
    int request_ = 0;
    float buffered_ = 0.0f;
    bool playing_ = false;
    int frame_ = 0;
    int generation_ = 0;
    float inFrame_ = 0.0f;
    // Lets a download's late answer tell whether this player still exists.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace yr
