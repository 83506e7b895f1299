import { expect, test } from "vitest";
import type { CatalogueRow, Category } from "../state/catalogueRows";
import { anEpisode, aShow } from "../testing/records";
import { type Listening, recommend } from "./recommend";

const row = (title: string, topics: Category[], deep = false): CatalogueRow => ({
  id: title,
  title,
  zh: title,
  by: `Host of ${title}`,
  intro: "",
  input: `https://${title}.example/feed`,
  topics,
  deep,
});

const rows = [
  row("models", ["AI 前沿"]),
  row("labs", ["AI 前沿"]),
  row("papers", ["AI 前沿"]),
  row("agents", ["AI 前沿"]),
  row("habits", ["个人成长"]),
  row("sleep", ["个人成长"]),
  row("history", ["柏岩精读", "人文社科"], true),
  row("focus", ["柏岩精读", "个人成长"], true),
];

const picks = (listening: Partial<Listening>) =>
  recommend({ shows: [], recent: [], favorites: [], saved: [], ...listening }, rows).map(({ row, because }) => [
    row.id,
    because,
  ]);

test("with nothing to go by, the deep-read rows are suggested without a reason", () => {
  expect(picks({ shows: [aShow({ title: "Not in the catalogue" })] })).toEqual([
    ["history", undefined],
    ["focus", undefined],
  ]);
});

test("what is listened to outweighs what is only subscribed, and equal reasons take turns", () => {
  const heard = anEpisode({ showTitle: "habits：daily", progress: 61 });
  expect(
    picks({
      shows: [
        aShow({ title: "Renamed", feedUrl: "http://MODELS.example/feed" }),
        aShow({ title: "labs" }),
        aShow({ title: "habits：daily" }),
      ],
      recent: [heard, anEpisode({ showTitle: "labs", progress: 60 })],
    }),
  ).toEqual([
    ["focus", "habits：daily"],
    ["sleep", "habits：daily"],
    ["papers", "Renamed"],
    ["agents", "labs"],
  ]);
});
