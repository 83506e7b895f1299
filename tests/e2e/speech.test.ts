import { execFileSync } from "node:child_process";
import { join } from "node:path";
import { expect } from "vitest";
import { test } from "./support/fixtures";
import { Harness } from "./support/harness";
import { writeTone } from "./support/media";
import { plantToneModel } from "./support/toneModel";

test("the harness is its own worker, and needs no display for it", async ({ home, outside }) => {
  home.environment.DISPLAY = undefined;
  plantToneModel(home);
  writeTone(join(home.dataFolder, "downloads/e.mp3"), 12, 1000);
  const harness = await Harness.start(home, ["--outside", outside.address()]);
  try {
    const insert = "INSERT INTO episodes(id,show_id,guid,title) VALUES('e','single','','')";
    execFileSync("sqlite3", [join(home.dataFolder, "vorlane.db"), insert]);
    expect(await harness.call("transcribe", { episodeId: "e", model: "base", language: "auto" })).toMatchObject({
      language: "de",
      segments: [{ text: "The tone is high." }, { text: "Grüße from toy!" }],
    });
  } finally {
    await harness.stop();
  }
});

test("the web view plays synthesised speech to its end", async ({ home, outside, openWindow }) => {
  const halfASecond = Buffer.alloc(24_000, 7).toString("base64");
  outside.serve("/api/v3/tts/unidirectional", `{"code":0,"data":"${halfASecond}"}\n{"code":20000000}\n`);
  home.plantPage("<audio></audio>");
  const app = await openWindow();
  await app.invoke("set_api_key", { provider: "tts.doubao", key: "key" });
  const wav = await app.invoke<string>("tts_speak", { text: "你好", voice: "vivi" });

  await app.run(async (base64) => {
    const audio = document.querySelector("audio") as HTMLAudioElement;
    audio.src = `data:audio/wav;base64,${base64}`;
    await audio.play();
  }, wav);
  await app.until(() => document.querySelector("audio")?.ended);
  expect(await app.run(async () => document.querySelector("audio")?.duration)).toBeCloseTo(0.5, 1);
});
