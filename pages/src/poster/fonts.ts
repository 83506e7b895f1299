import { fontSheets } from "../bridge/addresses";
import { deferText } from "../i18n/translate";

export const stacks = {
  serif: `"Songti SC", "STSong", "Noto Serif SC", "Source Han Serif SC", "Noto Serif CJK SC", serif`,
  latinSerif: `Georgia, "Times New Roman", serif`,
  sans: `-apple-system, "PingFang SC", "Hiragino Sans GB", "Microsoft YaHei", "Noto Sans CJK SC", sans-serif`,
};

export interface PosterFont {
  id: string;
  name: string;
  family: string;
  stylesheet?: string;
  weight: number;
  sans?: boolean;
}

export const systemFont: PosterFont = { id: "sys", name: deferText("系统宋体"), family: stacks.serif, weight: 500 };

export const fonts: PosterFont[] = [
  systemFont,
  { id: "serif", name: deferText("思源宋体"), family: `"Noto Serif SC"`, stylesheet: fontSheets.serif, weight: 500 },
  { id: "kai", name: deferText("霞鹜文楷"), family: `"LXGW WenKai Screen"`, stylesheet: fontSheets.kai, weight: 400 },
  { id: "song", name: deferText("京华老宋体"), family: `"KingHwa_OldSong"`, stylesheet: fontSheets.song, weight: 400 },
  {
    id: "sans",
    name: deferText("思源黑体"),
    family: `"Noto Sans SC"`,
    stylesheet: fontSheets.sans,
    weight: 500,
    sans: true,
  },
];

export const fontById = (id: unknown) => fonts.find((font) => font.id === id) ?? systemFont;

const stylesheets = new Map<string, Promise<void>>();

/** Adds the sheet to the page once; one that failed may be tried again. */
export function loadStylesheet(address: string): Promise<void> {
  const loading = stylesheets.get(address) ?? addStylesheet(address);
  stylesheets.set(address, loading);
  return loading;
}

// The font's host may never answer, and nothing must wait for it: so the sheet is added after the page has loaded,
// and as one for printing, which holds up no drawing.
async function addStylesheet(href: string) {
  if (document.readyState !== "complete") await new Promise((resolve) => window.addEventListener("load", resolve));
  const link = document.createElement("link");
  Object.assign(link, { rel: "stylesheet", media: "print", href });
  try {
    await new Promise((onload, onerror) => document.head.append(Object.assign(link, { onload, onerror })));
    link.media = "all";
  } catch (failure) {
    link.remove();
    stylesheets.delete(href);
    throw failure;
  }
}

const fontPatienceMs = 12_000;

/** Whether the font can draw the sample. A web font comes in slices, of which only the sample's are fetched. */
export async function loadFont({ stylesheet, family, weight }: PosterFont, sample: string): Promise<boolean> {
  if (!stylesheet) return true;
  const regular = `${weight} 50px ${family}`;
  const loading = loadStylesheet(stylesheet).then(async () => {
    const [faces] = await Promise.all([
      document.fonts.load(regular, sample),
      document.fonts.load(`700 30px ${family}`, sample),
    ]);
    // The check alone also passes for a family that the sheet does not define.
    return faces.length > 0 && document.fonts.check(regular, sample.slice(0, 20) || "字");
  });
  return Promise.race([
    loading.catch(() => false),
    new Promise<boolean>((resolve) => setTimeout(resolve, fontPatienceMs, false)),
  ]);
}
