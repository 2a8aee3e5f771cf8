CREATE TABLE tabDIYTable77 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F562 nvarchar(50) NULL,
	F563 float NULL,
	F564 nvarchar(200) NULL
)

Create CLUSTERED Index tabDIYTable77_ID on tabDIYTable77(ID,iOrd)
