import type { Measure } from "./lineBreaking";

export interface Lettering {
  font: string;
  colour: string;
  align?: CanvasTextAlign;
  baseline?: CanvasTextBaseline;
  opacity?: number;
}

/** Draws on a canvas without leaving a setting behind that the next stroke would inherit. */
export class Pen {
  readonly canvas = document.createElement("canvas");
  readonly context: CanvasRenderingContext2D;

  constructor() {
    // Every picture is read back, which is slow from a graphics card.
    const context = this.canvas.getContext("2d", { willReadFrequently: true });
    if (!context) throw new Error("The web view has no canvas");
    this.context = context;
  }

  measureIn(font: string): Measure {
    return (text) => {
      this.context.font = font;
      return this.context.measureText(text).width;
    };
  }

  write(text: string, x: number, y: number, lettering: Lettering) {
    const { context } = this;
    context.save();
    context.font = lettering.font;
    context.fillStyle = lettering.colour;
    context.textAlign = lettering.align ?? "left";
    context.textBaseline = lettering.baseline ?? "alphabetic";
    context.globalAlpha = lettering.opacity ?? 1;
    context.fillText(text, x, y);
    context.restore();
  }

  fill(paint: string | CanvasGradient, ...box: [x: number, y: number, width: number, height: number]) {
    this.context.fillStyle = paint;
    this.context.fillRect(...box);
  }

  stroke(colour: string, lineWidth: number, path: string) {
    this.context.strokeStyle = colour;
    this.context.lineWidth = lineWidth;
    this.context.stroke(new Path2D(path));
  }
}
