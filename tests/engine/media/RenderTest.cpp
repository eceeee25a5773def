#include "base/File.h"
#include "base/Format.h"
#include "engine/assets/Texture.h"
#include "engine/device/Device.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Picture.h"
#include "engine/render/Rendering.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/support/EngineTest.h"
#include "tests/paths/Paths.h"

#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <memory>
#include <vector>

namespace game {
namespace {

class RenderTest : public EngineTest {
protected:
    RenderTest() {
        RegisterRendering();
        Assets::Get().AddFolder(ContentDir());
    }
};

TEST_F(RenderTest, PicturesKnowTheirSizeWithoutBeingDrawn) {
    const Bytes svg =
        ToBytes("<svg width='8' height='4' data-border='1 2 3 0'><rect width='8' height='2' fill='red'/></svg>");
    EXPECT_EQ(TextureFromFile(svg)->sprite()->border, Vector4(1, 2, 3, 0));

    const std::string file = Device::Current().dataFolder() + "/a.png";
    SavePng(DecodePicture(svg, 3), file);
    const Bytes png = File::ReadBytes(file);
    EXPECT_EQ(TextureFromFile(png)->size(), Vector2(24, 12));
    EXPECT_EQ(DecodePicture(png).At(0, 11), Color::Red);
    EXPECT_EQ(DecodePicture(png).At(0, 0).a, 0);
    EXPECT_ERROR(DecodePicture(ByteView(png).first(40)), Format);

    EXPECT_EQ(TextureFromFile(FromHex("ffd8 ffc4 0004 0000 ffc2 000b 08 0102 0304"))->size(), Vector2(0x304, 0x102));
    for (const Bytes& bad :
         {Bytes(), ToBytes("<html/>"), ToBytes("<svg width='99999' height='1'/>"),
          ToBytes("<svg width='&#54;4' height='4'/>"), FromHex("ffd8 ffe0 0000"), Bytes(png.begin(), png.begin() + 18)})
        EXPECT_ERROR(TextureFromFile(bad), Format);
}

// As on a full disk: no file at all, or one cut at the first block of the library's buffer.
TEST_F(RenderTest, AShotThatCannotBeWrittenWholeFailsAndLeavesNoFile) {
    Picture noise{128, 128, Bytes(128 * 128 * 4)};
    uint32_t state = 1;
    for (uint8_t& byte : noise.pixels)
        byte = static_cast<uint8_t>((state = state * 1664525 + 1013904223) >> 24);
    const std::string folder = Device::Current().dataFolder() + "/shots";
    SavePng(noise, folder + "/whole.png");
    ASSERT_GT(File::Size(folder + "/whole.png"), 16 * 1024);
    EXPECT_EQ(DecodePicture(File::ReadBytes(folder + "/whole.png")).pixels, noise.pixels);

    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const auto ignored = std::signal(SIGXFSZ, SIG_IGN);
    for (const rlim_t limit : {0, 4096}) {
        const rlimit small{limit, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
        const std::string kind = KindThrownBy([&] { SavePng(noise, folder + "/cut.png"); });
        setrlimit(RLIMIT_FSIZE, &before);
        EXPECT_EQ(kind, "Io") << limit;
        EXPECT_EQ(Directory::Files(folder), List<std::string>{"whole.png"}) << limit;
    }
    std::signal(SIGXFSZ, ignored);
}

TEST_F(RenderTest, AJpegIsMeasuredByTheFrameThatItsDecoderReads) {
    const auto jpeg = [](std::initializer_list<Bytes> parts) {
        Bytes file = FromHex("ffd8");
        for (const Bytes& part : parts)
            Append(file, part);
        return file;
    };
    const auto frame = [](const char* side) { return FromHex(Format("ffc0 000b 08 {0} {0} 01 0111 00", side)); };
    // One grey pixel, with the decoder's usual Huffman tables.
    Bytes tables = FromHex("ffdb 0043 00");
    Append(tables, Bytes(64, 1));
    const Picture grey = DecodePicture(jpeg({tables, frame("0001"), FromHex("ffda 0008 01 0100 003f 00 2b ffd9")}));
    EXPECT_EQ(grey.At(0, 0), Color::FromBytes(128, 128, 128, 255));

    // A restart has no length, and where the decoder skips stray bytes to the next marker the file is refused: a
    // reader that took either for a segment would find the frame of 1x1 beyond, and the decoder reads the 9000x9000.
    Bytes restart = jpeg({FromHex("ffd0 ffe1 0010"), Bytes(14), frame("2328")});
    restart.resize(4 + 0xffe1);
    Append(restart, frame("0001"));
    Assets::Get().AddFile("Restart.jpg", AsText(restart));
    EXPECT_FALSE(Assets::Get().Load<Texture>("Restart"));
    log.ExpectError("Restart.jpg: bad picture: its size is 9000x9000");
    for (const Bytes& file : {jpeg({FromHex("0000 000f"), frame("2328"), frame("0001")}),
                              jpeg({FromHex("ffe0 0001"), frame("0001")}), jpeg({FromHex("ffda 0002"), frame("0001")})})
        EXPECT_ERROR(MeasurePicture(file), Format);

    // Nor is a drawing inside a JPEG drawn, at a size that was never measured.
    Bytes drawing = FromHex("ffc0 0101 08 0101 0101 0101 0111 01");
    drawing.resize(0x0101 + 2, 1);
    Append(drawing, ToBytes("<svg width='300' height='200'><rect width='300' height='200' fill='red'/></svg>"));
    EXPECT_EQ(MeasurePicture(jpeg({drawing})).width, 0x101);
    EXPECT_ERROR(DecodePicture(jpeg({drawing})), Format);
}

TEST_F(RenderTest, ADrawingTooLargeToDecodeInAFrameIsRefusedByName) {
    const auto drawing = [](std::string_view inside) {
        return "<svg width='8' height='8'>" + std::string(inside) + "</svg>";
    };
    const auto path = [](int points) {
        std::string d = "<path d='M0 0";
        for (int i = 0; i < points; ++i)
            d += " L1 2";
        return d + "'/>";
    };
    std::string shapes;
    for (int i = 0; i < 10; ++i)
        shapes += path(4000);
    // Where the decoder ends a tag at a '>' that this reader takes for text.
    std::string hidden;
    for (int i = 0; i < 1100; ++i)
        hidden += "><rect width='1024' height='1024' fill='red'/";
    const std::string large = "<svg width='1024' height='1024'";
    struct Case {
        const char* name;
        std::string file;
    };
    const Case cases[] = {
        {"Padded", drawing("<!--" + std::string(1 << 20, ' ') + "-->")},
        {"OneLongPath", drawing(path(4100))},
        {"ManyPaths", drawing(shapes)},
        {"Deep", drawing("<g><g><g>" + path(4100) + "</g></g></g><g/>")},
        {"InAValue", large + " id=\"" + hidden + "\"/>"},
        {"InAComment", large + "><!-- " + hidden + " --></svg>"},
    };
    for (const Case& c : cases) {
        Assets::Get().AddFile(std::string(c.name) + ".svg", c.file);
        EXPECT_FALSE(Assets::Get().Load<Texture>(c.name)) << c.name;
        log.ExpectError(Format("{0}.svg: bad picture: a drawing", c.name));
    }
    // The skin's largest drawing, and one shape of a few thousand points.
    EXPECT_TRUE(Assets::Get().Load<Texture>("UI/MainScene/Art/Terrace"));
    EXPECT_NO_THROW(TextureFromFile(ToBytes(drawing(path(4000)))));

    // Many shapes are too much work at a large size, and little at a small one.
    std::string groups;
    for (int i = 0; i < 1100; ++i)
        groups += "<g/>";
    const Bytes crowded =
        ToBytes("<svg width='1024' height='1024'><rect width='1024' height='1024' fill='red'/>" + groups + "</svg>");
    EXPECT_FALSE(IsAffordable(MeasurePicture(crowded), 1));
    EXPECT_ERROR(DecodePicture(crowded), Format);
    const Picture small = DecodePicture(crowded, 0.25f);
    EXPECT_EQ(small.width, 256);
    EXPECT_EQ(small.At(10, 10), Color::Red);
}

// The decoder draws a dash that an outline ends in from memory it never set, so a dashed drawing has to end its
// outlines in a gap (with stroke-dashoffset) to look the same each time it is loaded.
TEST_F(RenderTest, TheDashedDrawingsComeOutTheSameEachTimeTheyAreDecoded) {
    // Leaves the heap's free blocks of the decoder's sizes full of `fill`.
    const auto stir = [](uint8_t fill) {
        std::vector<std::unique_ptr<uint8_t[]>> blocks;
        for (size_t size = 1 << 10; size <= 64 << 10; size += 1 << 10)
            std::memset(blocks.emplace_back(std::make_unique_for_overwrite<uint8_t[]>(size)).get(), fill, size);
    };
    int dashed = 0;
    for (const std::string& name : Directory::FilesRecursive(ContentDir())) {
        const Bytes drawing = File::ReadBytes(Path::Combine(ContentDir(), name));
        if (!name.ends_with(".svg") || AsText(drawing).find("stroke-dasharray") == std::string_view::npos)
            continue;
        ++dashed;
        for (const float scale : {1.0f, 2.0f}) {
            stir(0x11);
            const Picture first = DecodePicture(drawing, scale);
            stir(0xee);
            EXPECT_TRUE(DecodePicture(drawing, scale).pixels == first.pixels) << name << " at " << scale;
        }
    }
    EXPECT_GT(dashed, 0);
}

TEST_F(RenderTest, AMaterialHasItsShadersPropertiesAndKeepsValuesAcrossASwap) {
    const Ref<Material> material = Assets::Get().Load<Material>("Materials/ImgGray_Lock")->Copy();
    const Ref<Shader> gray = material->shader;
    EXPECT_EQ(gray, Shader::Find(gray->name));
    EXPECT_EQ(material->GetFloat("_Contrast"), 1);

    material->SetTextureOffset("_MaskTex", {0.5f, 0});
    EXPECT_FALSE(material->Has("_MaskTex"));
    material->shader = Shader::Find("ImageEffect/ImgMask");
    EXPECT_EQ(material->shader->name, "ImageEffect/ImgMask");
    EXPECT_THAT(material->TextureProperties(), testing::ElementsAre("_MainTex", "_MaskTex"));
    EXPECT_EQ(material->GetVector("_MaskTex"), Vector4(1, 1, 0.5f, 0));
    EXPECT_FALSE(material->Has("_Brightness"));
    material->shader = gray;
    EXPECT_FLOAT_EQ(material->GetFloat("_Brightness"), 0.55f);

    Assets::Get().AddFile("Typo.mat", "<Material shader='Plain' _Colour='#fff'/>");
    EXPECT_FALSE(Assets::Get().Load<Material>("Typo"));
    log.ExpectError("_Colour");
}

TEST_F(RenderTest, RenderersShareAMaterialUntilOneAsksForItsOwn) {
    const auto first = Build("<Node><SpriteRenderer material='Materials/Opaque'/></Node>")->Get<Renderer>();
    const Ref<Material> shared = first->sharedMaterial();
    first->material()->SetColor("_Color", Color::Red);
    EXPECT_EQ(first->material(), first->material());
    EXPECT_EQ(shared->GetColor("_Color"), Color::White);

    first->node()->Clone()->Get<Renderer>()->material()->SetColor("_Color", Color::Blue);
    EXPECT_EQ(first->material()->GetColor("_Color"), Color::Red);
}

TEST_F(RenderTest, TheRunningRenderersKeepTheOrderTheyStartedInAsTheyStopAndStartAgain) {
    const Ref<Node> root = Build(R"(<Node><Node name="A"><SpriteRenderer/></Node><Node name="B"><SpriteRenderer/></Node>
        <Node name="C"><SpriteRenderer/></Node><Node name="D"><SpriteRenderer/></Node>
        <Node name="E"><SpriteRenderer/></Node></Node>)");
    const auto running = [] {
        std::string names;
        for (const Ref<Renderer>& renderer : Engine::Service<RunningRenderers>().all())
            if (renderer)
                names += renderer->node()->name();
        return names;
    };
    ASSERT_EQ(running(), "ABCDE");
    // The third to stop sweeps out the places of those stopped; the fourth is then found in its new place.
    const std::pair<const char*, std::string> steps[] = {{"B", "ACDE"}, {"C", "ADE"}, {"A", "DE"}, {"E", "D"}};
    for (const auto& [name, left] : steps) {
        root->Find(name)->SetActive(false);
        EXPECT_EQ(running(), left) << name << " stopped";
    }
    root->Find("B")->SetActive(true);
    root->Find("D")->Get<Renderer>()->DestroyComponentNow();
    root->Find("A")->SetActive(true);
    EXPECT_EQ(running(), "BA");
}

TEST_F(RenderTest, ParticlesAreEmittedPausedAndDieOut) {
    const auto system = Build("<Node><ParticleSystem loop='false' rate='60' burst='5' duration='0.5' variation='0'"
                              " spread='0' startSpeed='6'/></Node>")
                            ->Get<ParticleSystem>();
    Step(11);
    system->Pause();
    Step(100);
    EXPECT_NEAR(system->particles.Count(), 16, 1);
    EXPECT_TRUE(IsNear(system->particles[0].position, {0, 1, 0}));
    system->Play();
    StepSeconds(1.2);
    EXPECT_TRUE(system->isPlaying());
    StepSeconds(0.2);
    EXPECT_FALSE(system->isPlaying());
}

TEST_F(RenderTest, AParticleWithoutAlphaIsLeftOutUnlessItsMaterialIsOpaque) {
    const auto quads = [&](const std::string& attributes, int frames) {
        const auto system = Build("<Node><ParticleSystem burst='3' rate='0' startSpeed='0' " + attributes + "/></Node>")
                                ->Get<ParticleSystem>();
        Step(frames);
        Geometry geometry;
        system->Build(geometry, Quaternion());
        return geometry.vertices.size() / 4;
    };
    // Born in the last frame, they have not begun to fade in. None stays for the drawing's scale, which the system's
    // largest particle tells.
    EXPECT_EQ(quads("material='Materials/Additive'", 1), 0);
    EXPECT_EQ(quads("material='Materials/Additive'", 2), 3);
    EXPECT_EQ(quads("alphaOverLife='0 0'", 2), 0);
    EXPECT_EQ(quads("color='#fff0'", 2), 0);
    EXPECT_EQ(quads("alphaOverLife='0 0' material='Materials/Opaque'", 2), 3);
}

// Particles come in many sizes, and any may be first: the picture is sized for the largest the system may have, its
// start size grown by the highest key of its size curve at the node's scale, across the view at the node.
TEST_F(RenderTest, AParticleSystemSizesItsPictureForTheLargestParticleItMayHave) {
    const struct {
        const char* attributes;
        float width;
    } cases[] = {
        {"", 20},
        {"sizeOverLife='0 0.5; 0.5 1.5; 1 1'", 30},
        {"sizeOverLife='0 0.2; 1 0.5'", 10},
    };
    for (const auto& [attributes, width] : cases) {
        const auto system = Build(std::string("<Node pos='1 2 3' scale='2'><ParticleSystem burst='4' rate='0' "
                                              "startSize='10' variation='0.5' ") +
                                  attributes + "/></Node>")
                                ->Get<ParticleSystem>();
        Step(2);
        Geometry geometry;
        system->Build(geometry, Quaternion());
        ASSERT_TRUE(geometry.sizing) << attributes;
        const auto [from, to] = *geometry.sizing;
        EXPECT_NEAR(Distance(from, to), width, 1e-4f) << attributes;
        EXPECT_NEAR(Distance((from + to) / 2, {1, 2, 3}), 0, 1e-4f) << attributes;
        for (size_t quad = 0; quad < geometry.vertices.size(); quad += 4)
            EXPECT_LE(Distance(geometry.vertices[quad].position, geometry.vertices[quad + 3].position), width + 1e-4f)
                << attributes;
    }
}

} // namespace
} // namespace game
