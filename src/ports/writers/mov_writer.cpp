#include "ports/writers/mov_writer.h"

#include <cerrno>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/frame.h>
}

#include "core/errors.h"
#include "ports/writers/mng_writer.h"
#include "ports/ports/pixel_format.h"
#include "ports/ports/pixmap.h"

namespace calvora {

struct oMovEncoder::Movie {
  AVFormatContext* format = nullptr;
  AVCodecContext* codec = nullptr;
  AVStream* stream = nullptr;
  AVFrame* frame = nullptr;
  AVPacket* packet = nullptr;
  std::int64_t next = 0;  // the start of the next sample, time-scale units
  int duration = 0;       // of the sample being encoded
  bool headerWritten = false;

  ~Movie() {
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&codec);
    if (format) {
      if (format->pb) avio_closep(&format->pb);
      avformat_free_context(format);
    }
  }

  // Sends the frame (null: the end) to the encoder and writes what comes out.
  bool encode(AVFrame* f) {
    if (avcodec_send_frame(codec, f) < 0) return false;
    for (;;) {
      const int r = avcodec_receive_packet(codec, packet);
      if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return true;
      if (r < 0) return false;
      packet->stream_index = stream->index;
      packet->duration = duration;
      av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
      if (av_interleaved_write_frame(format, packet) < 0) return false;
    }
  }
};

oMovEncoder::oMovEncoder() = default;
oMovEncoder::~oMovEncoder() = default;

int oMovEncoder::periodDuration() const {
  return kMovieTimeScale / (rate_ > 0 ? rate_ : 15);
}

bool oMovEncoder::fail(int message) {
  errorMessage = message;
  if (message == kMsgNoSuchFile) SetErrorFileName(path_.c_str());
  movie_.reset();
  return false;
}

int oMovEncoder::begin() {
  if (path_.empty() || width_ < 1 || height_ < 1) return fail(kMsgNoSuchFile);
  auto m = std::make_unique<Movie>();
  if (avformat_alloc_output_context2(&m->format, nullptr, "mov", path_.c_str()) < 0 || !m->format)
    return fail(kMsgNoSuchFile);
  const AVCodec* png = avcodec_find_encoder(AV_CODEC_ID_PNG);
  if (!png) return fail(kMsgNoSuchFile);
  m->stream = avformat_new_stream(m->format, nullptr);
  m->codec = avcodec_alloc_context3(png);
  m->frame = av_frame_alloc();
  m->packet = av_packet_alloc();
  if (!m->stream || !m->codec || !m->frame || !m->packet) return fail(kMsgNoSuchFile);
  m->codec->width = width_;
  m->codec->height = height_;
  m->codec->pix_fmt = AV_PIX_FMT_RGB24;
  m->codec->time_base = AVRational{1, kMovieTimeScale};
  if (m->format->oformat->flags & AVFMT_GLOBALHEADER) m->codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  if (avcodec_open2(m->codec, png, nullptr) < 0 ||
      avcodec_parameters_from_context(m->stream->codecpar, m->codec) < 0)
    return fail(kMsgNoSuchFile);
  m->stream->time_base = AVRational{1, kMovieTimeScale};
  const int opened = avio_open(&m->format->pb, path_.c_str(), AVIO_FLAG_WRITE);
  if (opened < 0)
    return fail(opened == AVERROR(EACCES) || opened == AVERROR(EBUSY) ? kMsgFileLocked
                                                                      : kMsgNoSuchFile);
  // The track's media keeps the movie's time scale (the muxer would choose a finer one).
  AVDictionary* options = nullptr;
  av_dict_set_int(&options, "video_track_timescale", kMovieTimeScale, 0);
  const int header = avformat_write_header(m->format, &options);
  av_dict_free(&options);
  if (header < 0) return fail(kMsgNoSuchFile);
  m->headerWritten = true;
  m->frame->format = AV_PIX_FMT_RGB24;
  m->frame->width = width_;
  m->frame->height = height_;
  if (av_frame_get_buffer(m->frame, 0) < 0) return fail(kMsgNoSuchFile);
  movie_ = std::move(m);
  return 1;
}

int oMovEncoder::addFrame(oPixMap& image) {
  if (!movie_) return 0;
  std::unique_ptr<oPixMap> copy(NewPixMap(image.frame, image.scale, kFormatRgba32));
  image.savePix(image.frame.left, image.frame.top, copy.get());
  int stride = 0;
  const std::uint8_t* bits = copy->getBits(&stride);
  Movie& m = *movie_;
  if (!bits || av_frame_make_writable(m.frame) < 0) return fail(kMsgNoSuchFile);
  const int w = std::min(width_, copy->width), h = std::min(height_, copy->height);
  for (int y = 0; y < height_; ++y) {
    std::uint8_t* out = m.frame->data[0] + y * m.frame->linesize[0];
    std::memset(out, 255, static_cast<std::size_t>(width_) * 3);  // white outside the image
    if (y >= h) continue;
    const std::uint8_t* in = bits + static_cast<std::ptrdiff_t>(y) * stride;
    for (int x = 0; x < w; ++x) std::memcpy(out + 3 * x, in + 4 * x, 3);
  }
  m.frame->pts = m.next;
  m.duration = duration_;
  m.next += duration_;
  duration_ = periodDuration();
  if (!m.encode(m.frame)) return fail(kMsgNoSuchFile);
  return 1;
}

int oMovEncoder::finish() {
  if (!movie_) {
    CALVORA_INTERNAL_CHECK("! \" don't call Finish, if Begin didn't succeed\"");
    return -1;
  }
  Movie& m = *movie_;
  const bool ok = m.encode(nullptr) && av_write_trailer(m.format) == 0;
  movie_.reset();
  if (!ok) return fail(kMsgNoSuchFile) ? 1 : 0;
  return 1;
}

int oMovEncoder::setDelay(int milliseconds) {
  duration_ = milliseconds * kMovieTimeScale / 1000;
  return 1;
}

bool oMovEncoder::setSize(int width, int height) {
  if (width < 1 || height < 1) return false;
  width_ = width;
  height_ = height;
  return true;
}

bool oMovEncoder::setFrameRate(float framesPerSecond) {
  if (framesPerSecond < 0) return false;
  rate_ = static_cast<int>(framesPerSecond);
  duration_ = periodDuration();
  return true;
}

bool oMovEncoder::setFileName(std::string_view path) {
  path_ = std::string(path);
  return true;
}

}  // namespace calvora
