"""Draws Art/Effects: white pictures that particles and highlights tint."""

from gloss import halo, placed, sparkle
from svg import WHITE, Picture, path

RAY_COUNT = 14

if __name__ == "__main__":
    spark = Picture(128, 128)
    spark.add(halo(spark, 64, 64, 40, 40, WHITE, 0.7), sparkle(64, 64, 62),
              placed(64, 64, sparkle(0, 0, 28), turn=45)).save("Art/Effects/spark")

    glow = Picture(256, 256)
    glow.add(halo(glow, 128, 128, 128, 128, WHITE, 1)).save("Art/Effects/glow")

    rays = Picture(512, 512)
    fade = rays.linear((0, WHITE, 0), (0.55, WHITE, 0.4), (1, WHITE, 0.9))
    rays.add(*(placed(256, 256, path("M0 0L-20-224H20Z" if ray % 2 else "M0 0L-34-252H34Z", fade), turn=ray * 360 / RAY_COUNT)
               for ray in range(RAY_COUNT)), halo(rays, 256, 256, 130, 130, WHITE, 0.8)).save("Art/Effects/rays")

    confetti = Picture(32, 32)
    confetti.add(path("M7 4Q16 8 24 3Q21 16 26 27Q16 31 8 28Q11 16 7 4Z",
                      confetti.linear(WHITE, "#d8d8d8"))).save("Art/Effects/confetti")
