CREATE TABLE tabDIYTable98 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F677 varchar(30) NULL,
	F678 nvarchar(20) NULL,
	F679 float NULL,
	F680 float NULL,
	F681 int NULL,
	F682 float NULL,
	F683 float NULL
)

Create CLUSTERED Index tabDIYTable98_ID on tabDIYTable98(ID,iOrd)
