import { afterEach, expect, test, vi } from "vitest";
import { errorMessage } from "../bridge/errors";
import { currentLanguage, setLanguage } from "./language";
import { translate, translateWithContext } from "./translate";

afterEach(() => vi.unstubAllGlobals());

test.each([
  [["zh-HK", "en-US"], "auto", "zh-TW"],
  [["zh"], "", "zh-CN"],
  [["fr-FR", "ja-JP"], "auto", "ja"],
  [[], "auto", "en"],
  [["zh-CN"], "ja", "ja"],
  [["zh-CN"], "klingon", "zh-CN"],
])("a system preferring %j with the setting %j speaks %s", async (languages, setting, expected) => {
  vi.stubGlobal("navigator", { languages, language: "C" });
  await setLanguage(setting);
  expect(currentLanguage()).toBe(expected);
});

test("a text is looked up, given this platform's keys and filled", async () => {
  await setLanguage("en");
  expect(translate("剩 {n} 分钟", { n: 3 })).toBe("3 min left");
  expect(translate("剩 {n} 分钟")).toBe("{n} min left");
  expect(translate("收起字幕栏（⌘\\）")).toBe("Hide subtitle panel (Ctrl+\\)");
  expect(translate("{a}。{b}", { a: "⌘ $& {b}" })).toBe("⌘ $& {b}。{b}");
  expect(translateWithContext("sidebar", "订阅")).toBe("Subscriptions");
  expect(translateWithContext("elsewhere", "订阅")).toBe("Subscribe");
});

test.each<[unknown, string]>([
  ["节目不存在", "Show not found"],
  ["请求失败（404）：two\nlines", "Request failed (404): two\nlines"],
  ["豆包拒绝了合成请求（45）：音频数据损坏", "Doubao rejected the synthesis request (45): The audio data is damaged"],
  ["本机 AI 意外退出：initialize 超时", "The local AI quit unexpectedly: initialize timed out"],
  ["一句没有译文的话", "一句没有译文的话"],
  [new Error("已取消"), "Canceled"],
  [{ code: 7 }, '{"code":7}'],
])("the failure %j reads %j in English", async (failure, expected) => {
  await setLanguage("en");
  expect(errorMessage(failure)).toBe(expected);
});

test.each([
  ["en", "The disk is full. Free up some space and try again"],
  ["ja", "ディスクがいっぱいです。空き容量を確保してからもう一度お試しください"],
  ["zh-TW", "磁碟已滿，請騰出一些空間後再試"],
])("a full disk is told plainly in %s", async (language, expected) => {
  await setLanguage(language);
  expect(errorMessage(new Error("磁盘已满，请腾出一些空间后再试"))).toBe(expected);
});

test("another language waits for its tables, and a choice made meanwhile overtakes it", async () => {
  vi.resetModules();
  const language = await import("./language");
  const { translate: translateAfresh } = await import("./translate");
  const english = language.setLanguage("en");
  expect(language.currentLanguage()).toBe("zh-CN");
  await language.setLanguage("zh-CN");
  await english;
  expect(language.currentLanguage()).toBe("zh-CN");
  await language.setLanguage("en");
  expect(translateAfresh("首页")).toBe("Home");
});
