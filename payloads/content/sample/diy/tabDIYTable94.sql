CREATE TABLE tabDIYTable94 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F657 nvarchar(20) NULL,
	F658 datetime NULL,
	F659 datetime NULL,
	F660 datetime NULL,
	F661 float NULL,
	F662 nvarchar(200) NULL
)

Create CLUSTERED Index tabDIYTable94_ID on tabDIYTable94(ID,iOrd)
