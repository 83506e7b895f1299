import { readdirSync, readFileSync, statSync } from "node:fs";
import { dirname, join } from "node:path";
import { expect } from "vitest";
import { test } from "./support/fixtures";
import { Harness } from "./support/harness";
import type { Home } from "./support/home";
import { bundleSignatureRoute, Maker, packPages } from "./support/maker";
import { built } from "./support/program";

const bundleState = (home: Home) => JSON.parse(readFileSync(join(home.dataFolder, "ui/state.json"), "utf8"));

test("a signed bundle is committed at the next start, and a silent one is taken back", async ({
  home,
  outside,
  openWindow,
}) => {
  const maker = new Maker(home, outside);
  const publish = (build: number, pages: string) => maker.publishBundle(build, packPages(pages));

  publish(1, built("pages"));
  const first = await openWindow(maker.trusted);
  expect(await first.invoke("ui_check")).toBe("staged:1");
  await first.close();

  const second = await openWindow(maker.trusted);
  await second.find("#root > *");
  await expect.poll(() => bundleState(home).committed).toBe(1);
  publish(2, dirname(home.write("silent/index.html", "<h1>Silent</h1>")));
  expect(await second.invoke("ui_check")).toBe("staged:2");
  await second.close();

  const third = await openWindow(maker.trusted);
  await third.find("h1", "Silent");
  await third.find("#root > *");
  expect(bundleState(home)).toMatchObject({ committed: 1, failed: [2] });
  expect(await third.invoke("ui_check")).toBe("none");
});

test("an altered manifest, a foreign key and a legacy signature change nothing", async ({
  home,
  outside,
  openWindow,
}) => {
  const maker = new Maker(home, outside);
  const manifest = maker.publishBundle(1, packPages(built("pages")));
  const app = await openWindow(maker.trusted);
  const before = bundleState(home);
  for (const signature of [
    maker.sign(manifest.replace('"build":1', '"build":2')),
    new Maker(home, outside).sign(manifest),
    maker.sign(manifest, "-l"),
  ]) {
    outside.serve(bundleSignatureRoute, signature);
    await expect(app.invoke("ui_check")).rejects.toThrow("界面更新的签名不对");
  }
  expect(bundleState(home)).toEqual(before);
  expect(readdirSync(join(home.dataFolder, "ui"))).toEqual(["state.json"]);
});

test("the running program replaces itself, and restarts as the new one", async ({ home, outside, openWindow }) => {
  const maker = new Maker(home, outside);
  const harness = built("vorlane-harness");
  const program = home.write("bin/vorlane", readFileSync(harness), 0o750);
  const release = Buffer.from(`#!/bin/sh\necho '{"desktop":"new release"}'\nexec '${harness}' "$@"\n`);
  maker.publishRelease("0.3.0", release);
  home.plantPage("");
  const app = await openWindow(maker.trusted, program);

  const { id } = await app.invoke<{ id: number }>("plugin:updater|check");
  await app.run(async () => {
    await window.__VORLANE__.listen("__CHANNEL__:1", (packet) => document.body.append(JSON.stringify(packet)));
  });
  await app.invoke("plugin:updater|download", { id, onEvent: "__CHANNEL__:1" });
  await app.find("body", `"contentLength":${release.length}`);
  await app.find("body", '"end":true');
  await app.invoke("plugin:updater|install", { id });
  await app.invoke("plugin:resources|close", { id });
  expect(statSync(program).mode & 0o777).toBe(0o750);

  await app.run(() => void setTimeout(() => window.__VORLANE__.invoke("plugin:process|restart"), 100));
  await expect.poll(() => app.ports).toHaveLength(2);
  expect(app.desktopActions).toEqual(["restart", "new release"]);
});

test("the page learns that updates can come only where someone answers at the maker's addresses", async ({
  home,
  startHarness,
}) => {
  // This build has the reserved domain; the outside server of a test plays the maker.
  const alone = await Harness.start(home);
  expect(await alone.call("ui_ready")).toMatchObject({ makerServices: false });
  await alone.stop();
  const played = await startHarness();
  expect(await played.call("ui_ready")).toMatchObject({ makerServices: true });
});
