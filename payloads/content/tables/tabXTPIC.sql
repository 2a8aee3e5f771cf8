CREATE TABLE tabXTPIC (
	PicID int NOT NULL PRIMARY KEY,
	sName nvarchar(50) NOT NULL,
	iPicType int NOT NULL DEFAULT 0,
	imgPic image NULL,
	dUpdate datetime NULL
)
