import { deferText } from "../i18n/translate";

export interface Theme {
  id: string;
  layout: "classic" | "magazine" | "cinema" | "frame" | "timecode";
  /** What the layout is called. */
  style: string;
  name: string;
  background: string;
  /** Makes the background a gradient. */
  fadesTo?: string;
  ink: string;
  soft: string;
  muted: string;
  accent: string;
  rule: string;
}

export const themes: [Theme, ...Theme[]] = [
  {
    id: "paper",
    layout: "classic",
    style: deferText("经典"),
    name: deferText("纸白"),
    background: "#faf8f3",
    ink: "#17181b",
    soft: "#4f525a",
    muted: "#8b8e96",
    accent: "#e8582a",
    rule: "#dedbd3",
  },
  {
    id: "warm",
    layout: "magazine",
    style: deferText("杂志"),
    name: deferText("暖橙"),
    background: "#fdf1e8",
    fadesTo: "#f9dcc8",
    ink: "#2a1a12",
    soft: "#6b4a3a",
    muted: "#a07e6c",
    accent: "#d9481a",
    rule: "#efcfb9",
  },
  {
    id: "night",
    layout: "cinema",
    style: deferText("电影"),
    name: deferText("墨夜"),
    background: "#151515",
    fadesTo: "#232120",
    ink: "#efebe4",
    soft: "#b9b4ab",
    muted: "#7f7b74",
    accent: "#ff7a45",
    rule: "#34312d",
  },
  {
    id: "bamboo",
    layout: "frame",
    style: deferText("书签"),
    name: deferText("竹青"),
    background: "#eef1ea",
    ink: "#1d3328",
    soft: "#45604f",
    muted: "#7f9184",
    accent: "#2f7a55",
    rule: "#d3dccf",
  },
  {
    id: "sand",
    layout: "timecode",
    style: deferText("时间码"),
    name: deferText("砂岩"),
    background: "#ebe4d8",
    ink: "#2b2622",
    soft: "#5d544b",
    muted: "#8f857a",
    accent: "#9c4a2f",
    rule: "#d4cab9",
  },
];

export const themeById = (id: unknown) => themes.find((theme) => theme.id === id) ?? themes[0];
