CREATE TABLE tabDIYTable16 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F194 datetime NULL,
	F195 nvarchar(50) NULL,
	F196 bit NULL
)

Create CLUSTERED Index tabDIYTable16_ID on tabDIYTable16(ID,iOrd)
