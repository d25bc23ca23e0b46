// The ring the capture thread writes and the tick reads: order kept, overflow dropped and
// counted, and one writer thread against one reader thread without a lock.

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/AudioInput.h"

namespace {
// With capacity 4, writing 1, 2, 3 and reading two leaves {3}. The next three values fill the
// three free slots by wrapping past the end. Two more find the ring full, so write returns 0 and
// dropped() counts 2.
TEST(SampleRing, KeepsTheOrderAndDropsWhatDoesNotFit) {
    SampleRing ring(4);
    const float in[] = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(ring.write(in, 3), 3u);
    float out[6] = {};
    EXPECT_EQ(ring.read(out, 2), 2u);
    EXPECT_EQ(out[0], 1.0f);
    EXPECT_EQ(out[1], 2.0f);
    EXPECT_EQ(ring.write(in + 3, 3), 3u) << "wraps around its end";
    EXPECT_EQ(ring.write(in, 2), 0u) << "full: the newest are dropped";
    EXPECT_EQ(ring.dropped(), 2u);
    EXPECT_EQ(ring.read(out, 6), 4u);
    EXPECT_EQ(std::vector<float>(out, out + 4), (std::vector<float>{3, 4, 5, 6}));
    EXPECT_EQ(ring.available(), 0u);
}

// One writer thread and one reader thread share the ring. Every value below 200000 is exactly
// representable as a float, so comparing with == is exact.
TEST(SampleRing, AWriterThreadAndAReaderThreadAgreeOnEverySample) {
    SampleRing ring(1024);
    constexpr int kCount = 200000;
    std::thread writer([&] {
        float block[64];
        for (int next = 0; next < kCount;) {
            int n = 0;
            while (n < 64 && next + n < kCount) {
                block[n] = float(next + n);
                ++n;
            }
            // A full ring drops what does not fit; this writer offers the rest again.
            size_t done = 0;
            while (done < size_t(n)) done += ring.write(block + done, size_t(n) - done);
            next += n;
        }
    });
    int expected = 0;
    bool inOrder = true;
    float block[100];
    while (expected < kCount) {
        // An empty ring returns 0, and the reader simply loops again until all 200000 values have
        // been read.
        const size_t got = ring.read(block, 100);
        for (size_t i = 0; i < got; ++i) inOrder = inOrder && block[i] == float(expected++);
    }
    writer.join();
    EXPECT_TRUE(inOrder);
    EXPECT_EQ(expected, kCount);
    EXPECT_EQ(ring.available(), 0u);
}

TEST(FakeAudioInput, HearsNothingWhileClosedOrGone) {
    FakeAudioInput input({"Mic"});
    // A push before open is not heard, so the read returns 0.
    input.push({0.5f});
    float out[4];
    EXPECT_EQ(input.read(out, 4), 0u);
    ASSERT_TRUE(input.open("unknown"));
    EXPECT_EQ(input.device(), "Mic") << "an unknown name opens the first";
    input.push({0.5f, 0.25f});
    EXPECT_EQ(input.read(out, 4), 2u);
    // After disappear, lost() is true and later pushes are not heard.
    input.disappear();
    EXPECT_TRUE(input.lost());
    input.push({0.5f});
    EXPECT_EQ(input.read(out, 4), 0u);
    // With no devices, opening any name fails.
    EXPECT_FALSE(FakeAudioInput(std::vector<std::string>{}).open(""));
}
}  // namespace
