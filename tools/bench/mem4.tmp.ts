import { cpSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import { Home } from "../../tests/e2e/support/home";
import { built, Program } from "../../tests/e2e/support/program";
import { median } from "./measure";

const home = new Home();
home.environment.all_proxy = "http://127.0.0.1:1";
home.environment.no_proxy = "localhost";
if (process.env.EXTRA) Object.assign(home.environment, JSON.parse(process.env.EXTRA));
const field = (t: string, f: string) => Number(new RegExp(`^${f}:\\s+(\\d+)`, "m").exec(t)?.[1]) / 1024;
const variants = process.argv.slice(2);
const results: Record<string, string[][]> = {};
for (let round = 0; round < 3; round++)
  for (const v of variants) {
    home.remove();
    home.write("x", "");
    if (v === "tiny") home.plantPage(`<script>window.__VORLANE__.invoke("ui_ready", {})</script>`);
    else if (v !== "plain" && v !== "empty") {
      home.plantPage("");
      cpSync(v, join(home.dataFolder, "ui/1"), { recursive: true });
    }
    const p = new Program(home, built(v === "empty" ? "empty-window" : "vorlane"));
    await sleep(2500);
    for (const id of p.processes()) {
      const comm = readFileSync(`/proc/${id}/comm`, "utf8").trim();
      if (comm === "bwrap" || comm === "xdg-dbus-proxy") continue;
      const t = readFileSync(`/proc/${id}/smaps_rollup`, "utf8");
      ((results[v] ??= [])[round] ??= []).push(
        `${comm.slice(0, 10)} priv ${(field(t, "Private_Dirty") + field(t, "Private_Clean")).toFixed(1)} anon ${field(t, "Anonymous").toFixed(1)}`,
      );
    }
    await p.kill();
  }
for (const v of variants) console.log(v, results[v]!.map((r) => r.join(" ; ")).join("\n   "));
home.remove();
