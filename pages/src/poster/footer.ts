import { ignore } from "../bridge/errors";
import { translate } from "../i18n/translate";
import { type Sheet, sans, width } from "./layouts";
import type { Pen } from "./pen";

const codeSide = 210;
const quietZone = 12;

export async function drawFooter({ pen, data, theme, layout, height }: Sheet) {
  const { margin } = layout;
  // The cinema's black bar takes some of the bottom margin.
  const top = height - margin - codeSide - (theme.layout === "cinema" ? 30 : 0);
  if (theme.layout !== "frame") pen.fill(theme.rule, margin, top - 44, width - 2 * margin, 2);
  pen.write("Vorlane", margin, top + 52, { font: sans(36, 700), colour: theme.ink });
  pen.write(translate("海外好播客 · 中文字幕 · 精读与 AI 问答"), margin, top + 100, {
    font: sans(25),
    colour: theme.soft,
  });

  const code = data.url && (await qrCode(data.url).catch(ignore));
  if (!code) return;
  pen.write(translate("扫码收听原节目这一段 →"), margin, top + 158, { font: sans(25), colour: theme.accent });
  drawCode(pen, code, width - margin - codeSide, top);
}

async function qrCode(link: string) {
  const { create } = await import("qrcode");
  return create(link, { errorCorrectionLevel: "M" }).modules;
}

function drawCode(pen: Pen, code: Awaited<ReturnType<typeof qrCode>>, left: number, top: number) {
  const { context } = pen;
  context.fillStyle = "#fff";
  context.beginPath();
  context.roundRect(left, top, codeSide, codeSide, 16);
  context.fill();

  const step = (codeSide - 2 * quietZone) / code.size;
  const side = Math.ceil(step);
  const offset = (module: number) => quietZone + Math.floor(module * step);
  for (let row = 0; row < code.size; row++)
    for (let column = 0; column < code.size; column++)
      if (code.get(row, column)) pen.fill("#16171a", left + offset(column), top + offset(row), side, side);
}
